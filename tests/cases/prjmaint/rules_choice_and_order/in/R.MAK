.BAS.OBJ:
  show first rule $*
# a comment inside the rule
  show first rule again

.BAS.OBJ:
  show second rule

.C.OBJ :
  show blank before the colon: never used

.BI.OBJ
  show no colon is fine

.ONEDOT
  show a line with one dot defines nothing

ONE.OBJ: ONE.C ONE.BAS

TWO.OBJ: TWO.BI TWO.BAS

THREE.OBJ: THREE.BAS
# comment first: no rule

FOUR.OBJ: SRC\FOUR.BAS
  show own block: no rule

SIX.OBJ: SIX.C

SEVEN.OBJ: SEVEN.BI

FIVE.OBJ: FIVE.BAS
