X = 1 ' set
Y = 2
Z = 3
