PRINT "OK"; "Press any key"; "it's" ' wait
PRINT "don't"   ' the apostrophe is passed
PRINT "ab"; "cd"
