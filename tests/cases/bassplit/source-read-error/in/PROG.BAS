PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
PRINT "one" ' first
PRINT "two"
