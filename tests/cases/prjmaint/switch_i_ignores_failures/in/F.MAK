FIRST:
  -check first
  show after the ignored failure
  check second
  show with /I only

SECOND:
  show with /I only

