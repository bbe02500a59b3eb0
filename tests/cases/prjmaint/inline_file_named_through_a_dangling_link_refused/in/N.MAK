T:
  <<new.rsp
PROG.OBJ
<<KEEP
  show never

