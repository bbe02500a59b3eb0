# "$$$" gives the shell its own "$$" (the run of three is unknown, then
# "$$" gives one "$" that is scanned again).
T:
  -kill -TERM $$$
  echo after the ignored failure
  kill -TERM $$$
  echo never

