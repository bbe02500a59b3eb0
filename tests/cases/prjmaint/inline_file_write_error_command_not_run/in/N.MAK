T:
  link @<<\dev\full.
PROG.OBJ
PROG.EXE;
<<
  show never

