   GOSUB 30
   PRINT "not referred to"
30 RETURN
   PRINT "a CR LF line among them"
