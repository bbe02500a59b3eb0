PROG.OBJ: PROG.BAS
  echo built from an absolute path
