PRINT "old" ' note
