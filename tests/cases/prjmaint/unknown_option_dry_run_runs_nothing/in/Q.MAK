OUT.TXT: IN.TXT
  show never: the option is not known, so nothing runs

