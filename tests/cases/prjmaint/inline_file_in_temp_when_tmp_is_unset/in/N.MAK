T:
  link @<<x.rsp
in TEMP
<<keep
  <<y.rsp
not closed
