PRINT "first literal"
PRINT "second literal"  PRINT "cut off"
PRINT "never read"
