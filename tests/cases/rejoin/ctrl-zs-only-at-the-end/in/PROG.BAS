PRINT "1"
