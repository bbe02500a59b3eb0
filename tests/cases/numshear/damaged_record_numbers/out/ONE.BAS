   PRINT 1
   PRINT 2
