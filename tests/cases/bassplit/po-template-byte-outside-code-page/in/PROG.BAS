PRINT "ok"
PRINT "x’y" ' ’
PRINT "ok"
