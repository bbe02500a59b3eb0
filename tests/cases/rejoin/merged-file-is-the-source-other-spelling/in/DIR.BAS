PRINT "Hi"
