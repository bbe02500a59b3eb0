   PRINT "same"
