PROG.EXE: QB.LIB INC.BI
  show due: QB.LIB found in the second LIB directory

