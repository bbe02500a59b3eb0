UP.OBJ: UP.BAS
  V = defined in the block of a target that is not due
  show not run

DUE:
  show [$(V)]
  V = run as a command

