T:
  show before
LATER:
  show after

AGAIN:
  show again

