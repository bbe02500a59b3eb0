PRINT "first literal"
PRINT "cut off"
