EQUAL.OBJ: EQUAL.BAS
  show never: same date and time

LATER.OBJ: LATER.BAS
  show due: two seconds later

YEAR.OBJ: YEAR.BAS
  show never: the year decides first

ODD.OBJ: ODD.BAS
  show never: one second later is the same DOS time

