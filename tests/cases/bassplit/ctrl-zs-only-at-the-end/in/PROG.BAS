PRINT "1"
