T:
  link @<<resp.lnk
PROG.OBJ
<<KEEP
  show never

