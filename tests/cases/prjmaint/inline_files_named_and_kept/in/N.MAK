T:
  <<resp.lnk
prog.obj
text before is dropped << keep
  <<a.lst
deleted at once
<<
  link @<<d:\rsp\own.rsp
own file, kept by its name
<<KEEP
  link @<< named.rsp
in TEMP
<<
  show end

