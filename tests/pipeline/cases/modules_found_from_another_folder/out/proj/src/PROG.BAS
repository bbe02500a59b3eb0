DECLARE SUB Board ()
   Board
20 GOTO 40
30 PRINT "module level 30, not referred to"
40 END
      GOSUB Here2
Here2: RETURN
SUB Board
   GOTO 30
20 PRINT "ON ERROR GOTO 20 counts here as well"
30 ON ERROR GOTO 20
      PRINT
END SUB
