T:
  link @<<
PROG.OBJ
<<
  show never

