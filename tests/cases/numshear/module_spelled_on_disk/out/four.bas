   PRINT 4
