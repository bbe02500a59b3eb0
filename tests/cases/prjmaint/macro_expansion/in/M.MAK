CC = bc
CC = bc /o
X = $(Y).BAS
Y = MAIN
OPT = /A  # blanks before the comment stay
EMPTY =
PROG.OBJ: SRC\PROG.BAS UTIL.BI
  show $(CC) [$(OPT)] $(X) [$(EMPTY)] $(NOPE)
  show $$ $$A $$(Y) $*$@ $? $x
  show $@ $* [$**] $< $?? $(cflags)
  show [$(path)] [$(PATH)] [$(Home)] [$(HOME)]

OBJ\PROG.OBJ: $(X)
  show $* from $**

