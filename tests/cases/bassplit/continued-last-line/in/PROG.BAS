PRINT "a"; _
