' INVOICE.BAS - prints an invoice from a customer file
' Written for QuickBASIC 4.5
DECLARE SUB PrintHeader (Title$)
DECLARE FUNCTION Total# (Items%)
DEFINT A-Z
CONST MaxItems = 50                  ' room for fifty lines
DIM SHARED Price#(MaxItems), Qty(MaxItems), Item$(MaxItems)

REM ---- main program ----
CLS
PrintHeader "Customer's invoice"     ' the title, with an apostrophe
INPUT "File name (Enter for INVOICE.DAT)"; FileName$
IF FileName$ = "" THEN FileName$ = "INVOICE.DAT"
OPEN FileName$ FOR INPUT AS #1
n = 0
DO WHILE NOT EOF(1) AND n < MaxItems
	n = n + 1
	INPUT #1, Item$(n), Qty(n), Price#(n)   ' one line of the file
LOOP
CLOSE #1
PRINT USING "\                  \ ###  ####.##"; "Item"; 0; 0
FOR i = 1 TO n
  PRINT USING "\                  \ ###  ####.##"; Item$(i); Qty(i); _
        Price#(i) * Qty(i)          ' amount of the line
NEXT i
PRINT STRING$(40, "-")
PRINT "Total:", Total#(n); "  (REMEMBER: prices include tax)"
IF Total#(n) > 1000 THEN PRINT "Big order!": BEEP   rem tell the user
PRINT "Press any key to end"; : SLEEP
PRINT "He said ""thanks""" ' doubled quotes are two literals
PRINT "unclosed to the end
LOCATE 25, 1: PRINT "Done";  ' "quoted" words in a comment
END

DATA "Widget", 3, 1.25

SUB PrintHeader (Title$)
  PRINT TAB(40 - LEN(Title$) \ 2); Title$   ' centred
  PRINT
END SUB

FUNCTION Total# (Items)
  ' adds the amounts of all lines
  FOR i = 1 TO Items: t# = t# + Price#(i) * Qty(i): NEXT
  Total# = t#
END FUNCTION
