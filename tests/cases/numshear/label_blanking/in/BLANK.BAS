100 PRINT "three digits"
Loop1 PRINT "lower case in both"
200
300	PRINT "after a tab"
400 PRINT "trailing blanks go"   
    PRINT "an unchanged line keeps its blanks"   
500 PRINT "name with leading blanks and NULs"
