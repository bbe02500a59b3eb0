T:
  cat <<
the file is read, nothing else runs
<<
  cat <<RESP.LNK
named as well
<<

