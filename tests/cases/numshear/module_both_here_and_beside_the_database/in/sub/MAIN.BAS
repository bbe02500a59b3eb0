10 PRINT "beside"
20 GOTO 20
