BC = bc /o
.BAS.OBJ:
  $(BC) $*;

PROG.OBJ: PROG.BAS

PROG.EXE: PROG.OBJ UTIL.OBJ
  link $**;

