T:
  <<\dev\full.
OBJS
<<KEEP
  show never

