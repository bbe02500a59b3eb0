PRINT "Tic tac toe"
PRINT "Your move?"
