ALL.TXT:
  echo one  two> ALL.TXT
  echo "a  b"   c
  exit 3
  echo never
