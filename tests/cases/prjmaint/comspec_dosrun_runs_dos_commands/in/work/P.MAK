T:
  copy A.TXT B.TXT
  del OLD.TXT
  echo done, 100%
  BUILD
  TAILEXIT 0 direct
