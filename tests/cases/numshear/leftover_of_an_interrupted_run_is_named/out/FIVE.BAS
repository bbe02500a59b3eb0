   PRINT 5
