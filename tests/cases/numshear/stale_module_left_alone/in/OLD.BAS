10 PRINT "old"
20 END
