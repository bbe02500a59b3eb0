PRINT "Hello"
PRINT "Goodbye"
