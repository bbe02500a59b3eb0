T:
  copy a.txt b.txt >log 7
