PROG.OBJ: PROG.BAS
  TAILEXIT 0 compiling $*.BAS
  COPYFILE $*.BAS $*.OBJ
  TAILEXIT 2 failing step
  TAILEXIT 0 never
