   PRINT 2
