10 GOSUB 30
20 PRINT "not referred to"
30 RETURN
40 PRINT "a CR LF line among them"
