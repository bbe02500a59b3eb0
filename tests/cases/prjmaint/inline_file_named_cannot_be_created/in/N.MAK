T:
  show first
  link @<<named.rsp
lost: the directory is missing
<<KEEP
  show never

