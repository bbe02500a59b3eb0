   PRINT "x"
20 GOTO 20
