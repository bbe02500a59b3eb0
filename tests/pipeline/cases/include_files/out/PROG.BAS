   '$INCLUDE: 'COMMON.BI'
   PRINT
30 PRINT "referred to from COMMON.BI"
40 PRINT "referred to from DEEP.BI"
   END
