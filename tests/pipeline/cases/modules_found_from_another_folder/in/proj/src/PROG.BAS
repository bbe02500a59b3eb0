DECLARE SUB Board ()
10 Board
20 GOTO 40
30 PRINT "module level 30, not referred to"
40 END
Here: GOSUB Here2
Here2: RETURN
SUB Board
10 GOTO 30
20 PRINT "ON ERROR GOTO 20 counts here as well"
30 ON ERROR GOTO 20
Here: PRINT
END SUB
