   PRINT 1
