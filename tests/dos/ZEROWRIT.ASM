; ZEROWRIT.COM: writes "hello" and a line end to standard output, then makes
; a write of no bytes to it (which DOS takes as "the file ends here").
        org 100h
        mov dx, text
        mov cx, 7
        mov bx, 1
        mov ah, 40h
        int 21h
        xor cx, cx
        mov ah, 40h
        int 21h
        mov ax, 4C00h
        int 21h

text    db "hello", 13, 10
