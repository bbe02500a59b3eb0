10 PRINT
A
B
20 XC
last