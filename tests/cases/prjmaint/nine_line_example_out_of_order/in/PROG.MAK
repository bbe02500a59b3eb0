BC = bc /o
.BAS.OBJ:
  $(BC) $*;

PROG.EXE: PROG.OBJ UTIL.OBJ
  link $**;

PROG.OBJ: PROG.BAS

