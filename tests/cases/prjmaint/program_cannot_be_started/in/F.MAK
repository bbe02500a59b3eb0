T:
  -broken one
  broken two
  show never

