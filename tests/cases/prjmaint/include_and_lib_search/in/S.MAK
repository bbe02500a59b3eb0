PROG.OBJ: PROG.BAS X.BI QB.LIB NOTES.TXT
  show never: NOTES.TXT is only in the include directory

PROG.EXE: PROG.OBJ QB.LIB SUB\DEEP.OBJ Y.BI
  show due: found along LIB and INCLUDE

