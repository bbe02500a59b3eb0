' Gráe aus K”ln
PRINT "µrger Ğ ç"
PRINT "Gráe": PRINT "Gráe"
A$ = "kurz"
