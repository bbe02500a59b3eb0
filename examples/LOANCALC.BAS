' LOANCALC.BAS - loan payment and amortization schedule
' Try LITMOVER on it: the literals of the menu and the schedule move out of
' DGROUP, while the CONST, DATA and INPUT lines stay as they are.
DEFINT A-Z
DECLARE SUB ShowMenu ()
DECLARE SUB PrintSchedule (Principal#, Rate#, Months%)
DECLARE FUNCTION Payment# (Principal#, Rate#, Months%)

CONST Title$ = "Loan Calculator 2.1"
CONST MaxMonths = 480

DIM SHARED TermName$(1 TO 4), TermMonths(1 TO 4)
FOR i = 1 TO 4
  READ TermName$(i), TermMonths(i)
NEXT i
DATA "Ten years", 120, "Fifteen years", 180, "Twenty years", 240, "Thirty years", 360

DO
  CLS
  ShowMenu
  LINE INPUT "Your choice: ", Choice$
  SELECT CASE UCASE$(LEFT$(Choice$, 1))
    CASE "1", "2", "3", "4"
      Term = VAL(Choice$)
      INPUT "Amount borrowed"; Amount#
      INPUT "Yearly interest rate in percent"; YearRate#
      IF Amount# <= 0 OR YearRate# < 0 THEN
        PRINT "Amount and rate must not be negative."
      ELSE
        Monthly# = Payment#(Amount#, YearRate# / 1200, TermMonths(Term))
        PRINT
        PRINT "Monthly payment:"; USING "##,###,###.##"; Monthly#
        PRINT "Total paid:     "; USING "##,###,###.##"; Monthly# * TermMonths(Term)
        PRINT "Show the schedule (Y/N)? ";
        IF UCASE$(INPUT$(1)) = "Y" THEN PrintSchedule Amount#, YearRate# / 1200, TermMonths(Term)
      END IF
    CASE "Q"
      EXIT DO
    CASE ELSE
      PRINT "Please choose 1 to 4, or Q to quit."  ' "Q" ends the program
  END SELECT
  PRINT : PRINT "Press any key to continue"
  DO: LOOP WHILE INKEY$ = ""
LOOP
PRINT "Thank you for using "; Title$; "."
END

FUNCTION Payment# (Principal#, Rate#, Months%)
  IF Rate# = 0 THEN
    Payment# = Principal# / Months%
  ELSE
    Payment# = Principal# * Rate# / (1 - (1 + Rate#) ^ -Months%)
  END IF
END FUNCTION

SUB PrintSchedule (Principal#, Rate#, Months%)
  REM One line per month; the screen pauses every "page" of 20 lines
  Balance# = Principal#
  Monthly# = Payment#(Principal#, Rate#, Months%)
  PRINT "Month    Interest   Principal     Balance"
  FOR m = 1 TO Months%
    Interest# = Balance# * Rate#
    Balance# = Balance# - (Monthly# - Interest#)
    IF Balance# < 0 THEN Balance# = 0
    PRINT USING "#####  ###,###.##  ###,###.##  #,###,###.##"; m; Interest#; Monthly# - Interest#; Balance#
    IF m MOD 20 = 0 AND m < Months% THEN
      PRINT "-- more --";
      DO: LOOP WHILE INKEY$ = ""
      PRINT
    END IF
  NEXT m
END SUB

SUB ShowMenu
  PRINT Title$
  PRINT STRING$(LEN(Title$), "=")
  PRINT
  FOR i = 1 TO 4
    PRINT USING "  #  "; i; : PRINT "Repay in "; LCASE$(TermName$(i))
  NEXT i
  PRINT "  Q  Quit"
  PRINT
END SUB
