10 PRINT
 junk