T:
  <<a.rsp
PROG.OBJ
<<KEEP
  show never

