PROG.BAS
prog.mak
