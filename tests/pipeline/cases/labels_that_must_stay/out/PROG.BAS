   PRINT "a"; _
70
Stuck:PRINT "no blank after the colon"
  30 PRINT "indented"
   PRINT "a comment may go on _
50 PRINT
   PRINT "b"; _
70
70 PRINT "the real 70"
    PRINT
