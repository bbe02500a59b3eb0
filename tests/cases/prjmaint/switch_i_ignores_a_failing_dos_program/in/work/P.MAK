T:
  TAILEXIT 255 ignored
  TAILEXIT 0 next
