   PRINT
