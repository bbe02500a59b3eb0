PROG.EXE: PROG.OBJ
  link prog;
  link @<<gone.rsp
$**
<<
  <<kept.lst
$@
<< KEEP
  echo done

