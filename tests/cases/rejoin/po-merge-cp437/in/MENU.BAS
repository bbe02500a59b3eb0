' MENU.BAS: Çcrit le menu
REM $DYNAMIC
PRINT "…ÕÕÕª"
PRINT "∫ Men£ ∫"        ' le cadre
PRINT "»ÕÕÕº"
INPUT "Choix"; C$: IF C$ = "" THEN END
PRINT "Choix" REM rappel
X = 1: REM fin de l'Çtape
PRINT "Fin"  ' dit "au revoir"
