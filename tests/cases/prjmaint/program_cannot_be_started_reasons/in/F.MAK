T:
  -TINY with no DOSBox
  -SCRIPT with a missing interpreter
  -copy a b
  NOTEXEC last
  echo never
