# BUILD.MAK: the whole build of the example in one command. LITMOVER runs on
# this host; BC and LINK are DOS programs, found along PATH and run through
# DOSBox. LMKRNL.OBJ must be in this folder (or name it with its drive).
LMFLAGS = 5,58

LOANCALC.BA$: LOANCALC.BAS
  litmover $*.BAS,$*.BA$,$*.OB$,$*.BI$,$(LMFLAGS);

LOANCALC.OBJ: LOANCALC.BA$
  BC $*.BA$,$*.OBJ;

LOANCALC.EXE: LOANCALC.OBJ LOANCALC.OB$
  LINK LOANCALC.OBJ+LOANCALC.OB$+LMKRNL.OBJ,LOANCALC.EXE;
