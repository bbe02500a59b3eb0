PRINT "Goodbye"    ' four blanks
PRINT "Bye" ' one blank
PRINT "Bye"   rem three blanks
PRINT "Bye"; "Moon"
PRINT "Bye"; "Sun"  ' net zero
