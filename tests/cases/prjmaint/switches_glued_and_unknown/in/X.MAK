T.OBJ: T.BAS
  bc t

