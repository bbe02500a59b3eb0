T:
  run it

