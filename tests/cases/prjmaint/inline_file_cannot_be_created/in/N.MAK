T:
  link @<<
lost: the directory is missing
<<
  show never

