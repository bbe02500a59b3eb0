PROG.EXE: PROG.OBJ
  link prog;
  link @<<
$**
<<
  <<kept.lst
$@
<< KEEP
  echo done

