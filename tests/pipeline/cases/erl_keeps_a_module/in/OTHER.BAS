10 PRINT "removed"
20 GOTO 10
