PRINT "first line"
PRINT "last line"