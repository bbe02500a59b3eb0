PROG.OBJ:
  LITMOVER PROG;
  Litmover PROG,,OUT\;
  tool a  b
  here one
  both x
  notes y
  tool @<<LIST.RSP
line for the tool
<<
  litmover A;B
  tool x > OUT.TXT
  tool $$HOME
  tool "two words"
  tool a | tool b
  tool *

