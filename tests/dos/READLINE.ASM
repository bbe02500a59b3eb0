; READLINE.COM: reads one line from standard input and writes it back as
; "Line: [text]". Ends with 0, or with 3 when the input was already at its end.
        org 100h
        xor di, di              ; bytes kept
        mov byte [any], 0
read:   mov ah, 3Fh
        xor bx, bx
        mov cx, 1
        mov dx, byte_in
        int 21h
        jc eof
        or ax, ax
        jz eof
        mov byte [any], 1
        mov al, [byte_in]
        cmp al, 10
        je eof
        cmp al, 13
        je read
        cmp di, 120
        jae read
        mov [text + di], al
        inc di
        jmp read
eof:    mov byte [text + di], ']'
        mov byte [text + di + 1], 13
        mov byte [text + di + 2], 10
        mov ah, 40h
        mov bx, 1
        mov cx, di
        add cx, 3 + 7           ; "Line: [" in front
        mov dx, label
        int 21h
        mov al, 0
        cmp byte [any], 0
        jne done
        mov al, 3
done:   mov ah, 4Ch
        int 21h

any     db 0
byte_in db 0
label   db "Line: ["
text    times 124 db 0
