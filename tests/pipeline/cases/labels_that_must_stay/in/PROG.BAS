10 PRINT "a"; _
70
Stuck:PRINT "no blank after the colon"
  30 PRINT "indented"
40 PRINT "a comment may go on _
50 PRINT
60 PRINT "b"; _
70
70 PRINT "the real 70"
Ok: PRINT
