T:
  -TAILEXIT 1 ignored
  TAILEXIT 0 next
