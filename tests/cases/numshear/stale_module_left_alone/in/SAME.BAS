10 PRINT "same"
