T:
  cat <<
through the shell
<<
  link @<<
PROG.OBJ
<<
  cat <<named file.rsp
named, through the shell
<<
  link @<<named file.rsp
named, started directly
<<

