T:
  show <<LIST.TXT
first
second
<<
  show after

AGAIN:
  show again

