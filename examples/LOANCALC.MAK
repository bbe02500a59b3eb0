# LOANCALC.MAK: the bundled example, built with the suite's own programs.
# Target names are used as written: macros work only after the colon.
LMFLAGS = 5,58

LOANCALC.BA$: LOANCALC.BAS
  litmover $*.BAS,$*.BA$,$*.OB$,$*.BI$,$(LMFLAGS);

LOANLINK.RSP: LOANCALC.BA$
  <<LOANLINK.RSP
LOANCALC.OBJ+LOANCALC.OB$+LMKRNL.OBJ
LOANCALC.EXE;
<<KEEP
  echo 'Next, in DOSBox: BC LOANCALC.BA$; then LINK @LOANLINK.RSP'

