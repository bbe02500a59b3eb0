10 PRINT "old text"
