10 '$INCLUDE: 'COMMON.BI'
20 PRINT
30 PRINT "referred to from COMMON.BI"
40 PRINT "referred to from DEEP.BI"
50 END
