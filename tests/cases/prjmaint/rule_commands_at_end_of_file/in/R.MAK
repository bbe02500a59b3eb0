.BAS.OBJ:
  bc $*;
  show $@

PROG.OBJ: PROG.BAS

