PRINT "One"; _
      "Two"   ' both parts
PRINT "Three"
