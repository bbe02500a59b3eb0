   PRINT "C D"
