A$ = "Yes"
B$ = "No"
C$ = "Cancel"
D$ = "Yes"
