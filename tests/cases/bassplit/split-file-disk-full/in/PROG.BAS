PRINT "one" ' first
PRINT "two"
