PRINT "Hello"; X  ' greet
X = REMAINDER: REM the REM inside the word comes first
REM it's the apostrophe that REJOIN takes
PRINT "a" ' a quote " in the comment
PRINT "open _
; "after" ' comment
X = 1 ' one _
Y = 2
PRINT "Name:"; FOREMAN$
PRINT "last"
