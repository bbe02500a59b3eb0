A$ = "Hello, world"
PRINT A$; "Goodbye, world"
