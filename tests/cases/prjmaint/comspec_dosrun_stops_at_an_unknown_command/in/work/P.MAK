T:
  COPPY A.TXT B.TXT
  echo not reached
