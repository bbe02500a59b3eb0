PRINT "a" ' say "b"
