T.OBJ: NUL A.BI B.BI
  echo built

