PRINT "first literal"
PRINT "last line"