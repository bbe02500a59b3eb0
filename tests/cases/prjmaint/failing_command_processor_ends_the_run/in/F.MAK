T:
  echo one
  exit 3
  echo never

