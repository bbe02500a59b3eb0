T:
  BUILD final
  echo never
