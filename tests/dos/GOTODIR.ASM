; GOTODIR.COM: makes the folder its command tail names (after blanks) the
; current folder of its drive, as a DOS program may and DOS keeps after it
; ends; ends with DOS's error code, 0 when it was done.
        org 100h
        mov si, 81h
        mov cl, [80h]
        xor ch, ch
skip:   jcxz ends               ; blanks before the name
        cmp byte [si], ' '
        jne ends
        inc si
        dec cx
        jmp skip
ends:   mov dx, si              ; the name ends at the tail's end
        add si, cx
        mov byte [si], 0
        mov ah, 3Bh
        int 21h
        jc failed
        xor al, al
failed: mov ah, 4Ch
        int 21h
