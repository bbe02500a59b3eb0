PRINT "Hello"
