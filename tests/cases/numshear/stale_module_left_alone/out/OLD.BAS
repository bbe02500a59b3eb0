   PRINT "old"
20 END
