PRINT "It's late"   ' warn
PRINT "It's late"   ' warn
