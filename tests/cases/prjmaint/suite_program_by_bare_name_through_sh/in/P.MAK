PROG.BA$: PROG.BAS
  LITMOVER PROG;
  echo shell syntax; echo to the shell > SHELL.TXT

