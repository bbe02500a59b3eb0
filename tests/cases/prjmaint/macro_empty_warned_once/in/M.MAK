OPT =
OUT.TXT: IN.TXT
  show [$(OPT)] stays as written
  show [$(OPT)] again, warned once
  show [$(EMPTYENV)] from the environment
<<LIST.RSP
$(OPT) in an inline file
<<KEEP

