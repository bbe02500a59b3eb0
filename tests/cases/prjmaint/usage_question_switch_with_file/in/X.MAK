X:
  echo never

