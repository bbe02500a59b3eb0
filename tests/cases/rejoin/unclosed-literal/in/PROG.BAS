PRINT "Hello world
PRINT "Bye"
