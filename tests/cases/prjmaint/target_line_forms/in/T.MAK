PROG.EXE: A.OBJ B.OBJ
  show $@ from $**

C:\BIN\PROG.EXE: A.OBJ
  show $@ from $**

A: B
  show $@ from $**

A:B
  show $@ from [$**]

X.OBJ: A.BAS, B.BI
X.OBJ: A.BAS ,B.BI
X.OBJ: A.BAS,,B.BI
X.OBJ:  C.BAS   D.BI	E.BI 	F.BI
all: NEW.BAS
  show never

ALL
  show never

NOCOLON
  show $@ from [$**]

