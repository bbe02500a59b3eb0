10 PRINT "hello world"
