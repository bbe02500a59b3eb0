A = [$(B)]
B = $(A)
T:
  <<LINK.RSP
PROG.OBJ+
$(A)
PROG.EXE;
<<KEEP
  show never

