A.EXE: A.OBJ \
B.OBJ
  show $@ from [$**]

FLAGS = /X \
T1: # a comment after the target
  show [$(FLAGS)] [$**]
# a comment line does not end the block
  show second#this is cut off
   
  show not in the block

NAME#1.OBJ: N.BAS
  show [$@]

T2:
  show joined \
   on one line

T3: \
