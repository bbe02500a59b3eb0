ALL.TXT:
  echo from the default> ALL.TXT
