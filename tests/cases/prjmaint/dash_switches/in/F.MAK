PROG.OBJ: PROG.BAS
  bc prog.bas
  echo not run
