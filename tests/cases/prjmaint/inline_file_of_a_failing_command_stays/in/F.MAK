T:
  link @<<kept.rsp
stays after the failure
<<
  show never

