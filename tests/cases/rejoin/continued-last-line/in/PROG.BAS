PRINT "One"
PRINT "Two"; _
