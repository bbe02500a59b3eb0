UP.OBJ: UP.BAS
  link @<<
X = inline text is not a macro
.BAS.EXE:
<<
DUE:
  show [$(X)]
  show [$(X)] again

NOT.OBJ: NOT.BAS
  <<open.lst
never closed X = 1
