; FOREVER.COM: says so and never ends.
        org 100h
        mov dx, message
        mov cx, length
        mov bx, 1
        mov ah, 40h
        int 21h
spin:   jmp spin

message db "Running for ever", 13, 10
length  equ $ - message
