PROG.OBJ: A.BAS X.BI
  show never: X.BI is missing

NEW.OBJ: NOWHERE.BAS ALSO.BI
  show due: the target is missing

