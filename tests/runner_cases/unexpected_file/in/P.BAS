PRINT "Hello there"
