T:
  link @<<RESP.LNK
PROG.OBJ
PROG.EXE;
<<KEEP
  show never

