10 PRINT
A
B20 PRINTjunk after the end
