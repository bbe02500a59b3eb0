CLS
X = 1
Y = 2
Z = 3
PRINT "Hello", X        ' greeting
END
