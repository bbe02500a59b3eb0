A$ = "Hello": PRINT A$ ' prints "Hello" again
B$ = "it's" + B$ ' a comment with "quoted words"
PRINT "abcdef" _
PRINT "abcdef" _ "ghijkl"
REM "Comment literal"
' "Apostrophe comment"
   REM "after blanks"
X = 1: REM "after a colon"
REMAINDER = 1: PRINT "after REMAINDER"
REM$ = "string named rem"
THEOREM "after theorem"
rem.x = LEN("dotted name")
CONST A$ = "constant text"
DATA "data items", 1
INPUT "Your name"; N$
LINE INPUT "Line input"; L$
DECLARE SUB X ALIAS "aliasname" ()
OPEN "DATA.TXT" FOR INPUT AS 1
CONSTANT$ = "not a constant"
X$ = INPUT$(3) + "input call"
CONST	B$ = "tab after const"
IF X THEN:CONST C$ = "const after colon"
PRINT "INPUT in quotes": REM no statement
PRINT "Twice", "Twice"
PRINT "Upper", "UPPER"
PRINT "Hi", "Hello"
PRINT ""
PRINT "Total:"; "EUR
PRINT "Keep this" '$NOCHECK
PRINT "Hello"

   
PRINT 1
