PRINT "One"
PRINT "Two"
PRINT "Three"
PRINT "lost"
