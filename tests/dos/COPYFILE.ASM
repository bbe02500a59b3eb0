; COPYFILE.EXE: an MZ program, its header written out below. The command
; tail names two files; the first is copied to the second, which is created
; or emptied. Writes "Copied" and ends with 0; ends with 1 when the first
; file cannot be opened, 2 when the second cannot be created.
        bits 16
        org 0
header: db "MZ"
        dw (image_end - header) % 512   ; bytes in the last page
        dw (image_end - header + 511) / 512  ; pages of 512 bytes
        dw 0                    ; relocations
        dw (code - header) / 16 ; header size in paragraphs
        dw 0                    ; extra paragraphs needed
        dw 0FFFFh               ; extra paragraphs wanted
        dw 0                    ; SS, relative to the load segment
        dw stack_top - code     ; SP
        dw 0                    ; checksum
        dw start - code         ; IP
        dw 0                    ; CS, relative to the load segment
        dw 1Ch                  ; where relocations would be
        dw 0                    ; overlay number
        align 16, db 0

code:
start:  push cs                 ; ES stays on the PSP for the tail
        pop ds
        mov si, 81h
        mov di, source - code
        call take_name
        mov di, target - code
        call take_name

        mov ax, 3D00h           ; open the source for reading
        mov dx, source - code
        int 21h
        jc no_source
        mov [in_handle - code], ax
        mov ah, 3Ch             ; create the target
        xor cx, cx
        mov dx, target - code
        int 21h
        jc no_target
        mov [out_handle - code], ax

copy:   mov ah, 3Fh
        mov bx, [in_handle - code]
        mov cx, 512
        mov dx, buffer - code
        int 21h
        jc closed
        or ax, ax
        jz closed
        mov cx, ax
        mov ah, 40h
        mov bx, [out_handle - code]
        mov dx, buffer - code
        int 21h
        jmp copy

closed: mov ah, 3Eh
        mov bx, [out_handle - code]
        int 21h
        mov ah, 3Eh
        mov bx, [in_handle - code]
        int 21h
        mov ah, 40h
        mov bx, 1
        mov cx, done_length
        mov dx, done_text - code
        int 21h
        mov ax, 4C00h
        int 21h
no_source:
        mov ax, 4C01h
        int 21h
no_target:
        mov ax, 4C02h
        int 21h

; Copies the next blank-separated word of the tail at ES:SI to DS:DI as an
; ASCIIZ name.
take_name:
        mov al, [es:si]
        cmp al, ' '
        jne .word
        inc si
        jmp take_name
.word:  mov al, [es:si]
        cmp al, ' '
        je .end
        cmp al, 13
        je .end
        mov [di], al
        inc si
        inc di
        jmp .word
.end:   mov byte [di], 0
        ret

done_text   db "Copied", 13, 10
done_length equ $ - done_text
in_handle   dw 0
out_handle  dw 0
source      times 80 db 0
target      times 80 db 0
buffer      times 512 db 0
            times 256 db 0
stack_top:
image_end:
