T:
  copy A.TXT B.TXT
  echo not reached
