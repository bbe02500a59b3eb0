T:
  show one
	show two