' LOANCALC: monthly payments
DECLARE SUB ShowTotal (t!)
CLS
INPUT "Amount of the loan"; amount!          ' in dollars
INPUT "Yearly rate (%)"; rate!
PRINT "Payment: "; _
      USING "####.##"; amount! * rate! / 1200   ' rounded

IF amount! = 0 THEN REM nothing to do
DATA Monday, "Tuesday, the 2nd", Wednesday
REM $DYNAMIC
SUB ShowTotal (t!)
  PRINT "Total:"; t!: REM shown in dollars
END SUB
