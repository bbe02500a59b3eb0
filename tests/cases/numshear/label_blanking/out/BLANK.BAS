    PRINT "three digits"
      PRINT "lower case in both"

   	PRINT "after a tab"
    PRINT "trailing blanks go"
    PRINT "an unchanged line keeps its blanks"   
    PRINT "name with leading blanks and NULs"
