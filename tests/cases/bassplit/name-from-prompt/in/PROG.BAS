PRINT "asked"
