CFLAGS = /X
A = 3
T:
  bc$(CFLAGS) [$(A)] [$(cflags)]

