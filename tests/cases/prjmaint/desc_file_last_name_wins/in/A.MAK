OUT:
  echo from A

