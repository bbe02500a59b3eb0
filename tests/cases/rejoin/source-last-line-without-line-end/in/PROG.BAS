PRINT "One"
PRINT "Two"