PRINT "Hello, world"
PRINT "Goodbye, world"
