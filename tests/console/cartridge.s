; A cartridge that stands in for the game. It calls the editor's code when the test asks, and each
; of its game routines reports its call and waits, so that the test sees the memory of that moment.

.include "lorom.inc"

; Shared with the test (cartridge.cpp).
Waiting         = $7F0000               ; Set with a report. The test clears it to go on.
Reporter        = $7F0002               ; The report: the last byte of the JSL to Report,
Accumulator     = $7F0005               ; and the registers at that JSL.
Status          = $7F0007
DataBank        = $7F0008
Stack           = $7F0009
DirectPage      = $7F000B
NextEntry       = $7F0010               ; The order: what to call, and with which registers.
NextStatus      = $7F0012
NextDataBank    = $7F0013

.macro stub address
        skip_to address
        jsl Report
        rtl
.endmacro

        .org $808000
        stub $808338
        stub $80834B
        stub $80858C
        stub $809A79
        stub $80A07B

        skip_to $80F000
Reset:  sei
        clc
        xce
        rep #$30
        ldx #$1FFF
        txs
        lda #$0300                      ; Not the page of the game, so code that relies on it fails.
        tcd
        jml MainLoop

; Returns with every register spoiled, which is the worst that a routine of the game could do.
Report: php
        phb
        rep #$30
        sta f:Accumulator
        tsc
        sta f:Stack
        tdc
        sta f:DirectPage
        lda 3,s
        sta f:Reporter
        sep #$20
        lda 5,s
        sta f:Reporter + 2
        pla
        sta f:DataBank
        pla
        sta f:Status

        lda #1
        sta f:Waiting
:       lda f:Waiting
        bne :-

        lda #$7F
        pha
        plb
        tax
        tay
        sep #$31
        rtl

        skip_to $80FFC0
        .byte "TELVO TEST CARTRIDGE "
        .byte $30, $00, $0B, $00, $01   ; Fast LoROM without RAM, 2 MiB, NTSC.
        .byte $00, $00
        .word $FFFF, $0000
        skip_to $80FFFC
        .word .loword(Reset)

        stub $818085

        skip_to $8182EA
        .byte $A2                       ; The mark of an image without the map patch.

; In this bank, since the map routines are called by JSR.
        skip_to $81A000
MainLoop:
        jsl Report
        rep #$30
        lda f:NextEntry
        asl
        tax
        sep #$20
        lda f:NextDataBank
        pha
        plb
        lda f:NextStatus
        pha
        plp
        jsr (.loword(Entries),x)
        bra MainLoop

Entries:
        .word .loword(TestRoom), $834B, $82E4
TestRoom:
        jsl $8B9A22
        rts

; Like the game's, this routine finds its way back to a far caller only with the editor's patches.
        skip_to $8281DD
        jsl Report
        jmp $82C3
        skip_to $8282C3
        rts
        skip_to $8282E3
        jmp $8366
        skip_to $828366
        rts

        stub $8483AD
        stub $868000
        stub $878000
        stub $888288
        stub $8DC4C2
        stub $908E0F
        stub $90F084
        stub $91E00D
        stub $A08CD7

        skip_to $C08000
