A$ = "Text"  ' cleared
