ALL.X:
  tool one
  tool two
  gone GONE.EXE
  gone three
  new four
  copy -P ../SPARE/SPARE.EXE ../TOOLS/NEW.EXE
  new five
  del ../TOOLS/NEW.EXE
  new six
  old ../BIN ../AWAY
  old seven
  move ../SPARE ../BIN
  spare eight
  move ../BIN ../SPARE
  move ../AWAY ../BIN
