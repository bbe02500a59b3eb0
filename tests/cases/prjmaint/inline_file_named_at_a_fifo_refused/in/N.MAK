T:
  mkfifo tmp/RESP.LNK
  -cat <<RESP.LNK
never handed to whoever reads the FIFO
<<KEEP
  rm tmp/RESP.LNK
  echo the run goes on

