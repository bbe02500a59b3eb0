10 PRINT "Hello, world" ' greet
GOTO 10
