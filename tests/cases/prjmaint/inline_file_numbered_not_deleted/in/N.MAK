T:
  link @<<
PROG.OBJ
PROG.EXE;
<<
  show the run goes on

