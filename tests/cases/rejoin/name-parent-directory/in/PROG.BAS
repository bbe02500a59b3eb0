PRINT "old"
