PRINT "new"
