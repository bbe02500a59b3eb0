; TAILEXIT.COM: writes its command tail as one line to standard output and
; ends with the exit code given by the first number in the tail (0 if none).
        org 100h
        mov cl, [80h]           ; tail length
        xor ch, ch
        mov dx, 81h
        mov bx, 1
        mov ah, 40h             ; write the tail to standard output
        int 21h
        mov dx, crlf
        mov cx, 2
        mov ah, 40h
        int 21h

        mov si, 81h
        mov cl, [80h]
        xor ch, ch
        xor bx, bx              ; the number so far
        jcxz finish
find:   lodsb                   ; skip to the first digit
        cmp al, '0'
        jb next
        cmp al, '9'
        jbe digits
next:   loop find
        jmp finish
digits: sub al, '0'
        xor ah, ah
        imul bx, bx, 10
        add bx, ax
        dec cx
        jz finish
        lodsb
        cmp al, '0'
        jb finish
        cmp al, '9'
        jbe digits
finish: mov al, bl
        mov ah, 4Ch
        int 21h

crlf    db 13, 10
