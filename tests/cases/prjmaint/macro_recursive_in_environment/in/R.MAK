T:
  show $(LOOP)

