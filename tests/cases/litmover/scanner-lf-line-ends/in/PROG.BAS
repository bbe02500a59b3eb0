A$ = "Hello"
PRINT A$; "World!" ' comment
B$ = "after the comment"
