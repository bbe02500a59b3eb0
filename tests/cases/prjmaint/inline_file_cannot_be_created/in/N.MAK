T:
  link @<<
lost: the directory is missing
<<
  link @<<named.rsp
lost as well
<<
  show goes on

