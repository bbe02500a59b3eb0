PRINT "never"
