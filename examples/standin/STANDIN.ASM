; A stand-in for BC and LINK where the real ones are absent: a DOS program
; that says how it was started and writes the output file that a command
; line such as "LOANCALC.BA$,LOANCALC.OBJ;" or "A.OBJ+B.OB$,A.EXE;" names
; after its last comma. Ends with 0, or 1 when no output file is named or it
; cannot be written. Assemble with: nasm -f bin -o BC.COM STANDIN.ASM
        org 100h
        mov dx, said
        mov cx, said_length
        call write
        mov dx, 81h             ; the command tail as given
        mov cl, [80h]
        xor ch, ch
        call write
        mov dx, crlf
        mov cx, 2
        call write

        mov si, 81h             ; the output name starts after the last comma
        mov cl, [80h]
        xor ch, ch
        xor di, di
        jcxz named
find:   cmp byte [si], ','
        jne .next
        lea di, [si + 1]
.next:  inc si
        loop find
named:  or di, di
        jz failed
        mov bx, di              ; the name ends at ";", a blank or the CR
ends:   mov al, [bx]
        cmp al, ';'
        je ended
        cmp al, ' '
        je ended
        cmp al, 13
        je ended
        inc bx
        jmp ends
ended:  cmp bx, di
        je failed
        mov byte [bx], 0
        mov ah, 3Ch             ; create the output file
        xor cx, cx
        mov dx, di
        int 21h
        jc failed
        mov bx, ax
        mov ah, 40h
        mov dx, made
        mov cx, made_length
        int 21h
        mov ah, 3Eh
        int 21h
        mov ax, 4C00h
        int 21h
failed: mov ax, 4C01h
        int 21h

write:  mov bx, 1
        mov ah, 40h
        int 21h
        ret

said        db "Stand-in for BC or LINK, started with:"
said_length equ $ - said
crlf        db 13, 10
made        db "Written by the stand-in for BC or LINK", 13, 10
made_length equ $ - made
