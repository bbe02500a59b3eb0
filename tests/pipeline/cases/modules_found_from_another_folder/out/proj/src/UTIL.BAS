DECLARE FUNCTION Twice% (n%)
FUNCTION Twice% (n%)
   GOTO 20
20 Twice% = 2 * n%: RUN 30
       RETURN
END FUNCTION
