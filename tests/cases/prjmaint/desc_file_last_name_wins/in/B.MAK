OUT:
  echo from B

