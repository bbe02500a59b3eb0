A = [$(B)]
B = $(C) $(a)
C = c
FIRST:
  show first runs

SECOND: $(A)
  show never

THIRD:
  show never
