PRINT "Hello, world"
