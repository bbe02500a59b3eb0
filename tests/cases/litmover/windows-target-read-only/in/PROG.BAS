PRINT "Hello, world"
PRINT "abc"
