PRINT "a"
PRINT "b" ' end