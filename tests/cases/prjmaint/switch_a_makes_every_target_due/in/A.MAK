UP.OBJ: UP.BAS MISSING.BI
  show due with /A

ALL: UP.OBJ
  show never

