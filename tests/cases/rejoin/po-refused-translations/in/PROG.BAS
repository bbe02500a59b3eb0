PRINT "Euro"
PRINT "Quote"
PRINT "New text"
PRINT "Two lines"
PRINT "Short"    ' a comment
PRINT "Fine"
PRINT "Menu"
