   PRINT "A,B"
