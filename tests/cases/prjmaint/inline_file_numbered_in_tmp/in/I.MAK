OBJS = PROG.OBJ UTIL.OBJ
PROG.EXE:
  link @<<
$(OBJS)  # not a comment here
  $@,,;
<<
  show after

