T:
  BUILD one two

