PRINT "x"
