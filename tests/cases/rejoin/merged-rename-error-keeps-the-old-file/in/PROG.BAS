PRINT "Hello", X        ' greeting
