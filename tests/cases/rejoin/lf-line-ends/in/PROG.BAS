PRINT "Hello", X        ' greeting
PRINT "two"
