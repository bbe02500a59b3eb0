PROG.OBJ:
  bc /o prog;
  copy a.bas b.bas
  BUILD
  	local arg "two words"  x
  sub\tool.exe /x

