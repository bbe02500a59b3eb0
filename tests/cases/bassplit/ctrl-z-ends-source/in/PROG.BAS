PRINT "before"
PRINT "after"
