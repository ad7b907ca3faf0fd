; The list of map groups that comes with the map patch: those that the unchanged game saves.
;
; The counts that the editor writes with it give each area a stretch of a fixed length, which is
; filled up with the area's last group. Save Map replaces both by the groups of the image's own maps.

.include "lorom.inc"

; Ends a stretch of `length` entries from `start`.
.macro fill_up start, length, group
        .res start + length - *, group
.endmacro

        .org $81F800

Crateria:
        .byte $07, $0B, $0D, $0E, $0F, $11, $13, $15, $16, $17, $19, $1A, $1D, $1E, $1F, $21
        .byte $22, $24, $25, $26, $28, $2A, $2B, $2C, $2E, $2F, $30, $32, $33, $36, $37, $3A
        .byte $3B, $3E, $3F, $42, $43, $46, $47, $4A, $4E, $52, $56, $84, $85, $88, $89, $8C
        .byte $8D, $90, $91, $94, $95, $96, $97, $98, $99, $9A, $9B, $9C, $9F, $A0, $A3, $A4
        .byte $A6, $A7, $A8, $AA, $AB, $AC, $AE, $B2, $B6, $BA
        fill_up Crateria, 81, $BA

Brinstar:
        .byte $05, $09, $0A, $0B, $0D, $0E, $0F, $11, $12, $13, $14, $15, $16, $17, $19, $1A
        .byte $1B, $1C, $1D, $1E, $1F, $20, $21, $22, $23, $25, $26, $27, $29, $2A, $2B, $2C
        .byte $2D, $2E, $2F, $30, $31, $32, $33, $35, $36, $37, $39, $3A, $3B, $42, $43, $47
        .byte $90, $94, $98, $9C, $A0, $A4, $A8, $AC, $B0, $B4, $B8, $BC, $C0, $C4, $C8, $CC
        .byte $CD, $CE, $CF, $D1, $D2, $D3, $D5, $D9
        fill_up Brinstar, 81, $D9

Norfair:
        .byte $05, $08, $09, $0B, $0C, $0D, $0E, $0F, $10, $11, $12, $13, $14, $15, $16, $17
        .byte $18, $19, $1A, $1B, $1C, $1D, $1E, $1F, $20, $21, $22, $23, $24, $25, $26, $27
        .byte $29, $2A, $2B, $2D, $2E, $2F, $31, $32, $33, $34, $35, $36, $37, $38, $39, $3A
        .byte $3B, $3C, $3D, $3E, $3F, $40, $41, $42, $44, $45, $46, $47, $48, $49, $4A, $8C
        .byte $98, $9C, $A0, $A4, $A8, $AC, $B0, $B4, $B8, $BC, $C0, $C4
        fill_up Norfair, 81, $C4

WreckedShip:
        .byte $2D, $2E, $31, $32, $35, $36, $39, $3A, $3D, $3E, $42, $45, $46, $49, $4A, $4E
        .byte $51, $52
        fill_up WreckedShip, 33, $52

Maridia:
        .byte $07, $0B, $0E, $0F, $12, $13, $15, $16, $17, $19, $1A, $1B, $1D, $1E, $1F, $21
        .byte $22, $23, $25, $26, $27, $29, $2A, $2B, $2D, $2E, $2F, $31, $32, $33, $35, $36
        .byte $39, $3A, $3B, $3D, $3E, $3F, $41, $42, $43, $45, $46, $47, $49, $4A, $4D, $51
        .byte $84, $88, $8C, $90, $94, $98, $9C, $9D, $A0, $A1, $A4, $A5, $A8, $A9, $AC, $AD
        .byte $C0, $C4
        fill_up Maridia, 81, $C4

Tourian:
        .byte $26, $2A, $2E, $32, $35, $36, $39, $3A, $3E, $41, $42, $45, $46, $4A, $4D, $4E
        .byte $51, $52, $55, $56, $5A
        fill_up Tourian, 33, $5A

Ceres:                                  ; Never saved. It takes the rest of the 400 bytes.
        .byte $2D, $31, $35, $39, $3D, $41, $45, $46
        fill_up Ceres, 10, $46
