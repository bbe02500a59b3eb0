PRINT "ok"
