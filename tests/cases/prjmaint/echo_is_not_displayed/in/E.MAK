T:
  echo Linking
  -echo with a dash is displayed
  true

