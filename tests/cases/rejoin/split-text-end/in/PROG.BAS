PRINT "One"
PRINT "Two"
PRINT "Three"
