PRINT "One"; "Two"
PRINT "Three"; "Four"
PRINT "Five"
