10 PRINT "removed"
   GOTO 10
