PRINT "one" ' first
PRINT "a"; _
  "b"
REM last
