PRINT "Press Q to quit"; "now"   ' keys
PRINT "x"
