PRINT "a"; "b"  ' c
PRINT "d"
REM e
X = 1 ' f
PRINT "g"
PRINT "h"
