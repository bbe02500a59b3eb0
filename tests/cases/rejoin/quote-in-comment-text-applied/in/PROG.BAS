PRINT "Hi"   ' greet
X = 1 REM set
