@ECHO OFF
ECHO building %1
TAILEXIT 4 from the batch file
