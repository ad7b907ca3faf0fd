; The map patch: replaces the game's two routines that move explored map cells into and out of a
; saved game, so that they follow the editor's list of map groups (src/game/map_groups.cpp).
;
; A group is eight cells, one byte of an area's explored map. A saved game holds only the listed
; groups, in the order of the list. Both routines are called by JSR and keep the status register and
; the data bank. They also put back the direct page, where a caller may hold its slot and checksum.

.include "lorom.inc"

MapGroupCounts  = $818131               ; For each area, its number of groups less one.
MapGroupList    = $81F800

WORK_BANK       = $7E
Explored        = $CD52                 ; $100 bytes for each area.
EXPLORED_SIZE   = $700
Packed          = $D91C
PACKED_SIZE     = $500
SAVED_AREAS     = 6                     ; Ceres, the seventh, is never saved.

Area            = $12
GroupsLeft      = $14                   ; In this area, after the current one.

.macro enter
        php
        phb
        rep #$30
        pea WORK_BANK * $0101
        plb
        plb
        pei (Area)
        pei (GroupsLeft)
.endmacro

.macro leave
        plx
        stx GroupsLeft
        plx
        stx Area
        plb
        plp
        rts
.endmacro

        .org $8182E4

; The editor knows an image without the patch by an LDX ($A2) at $81:82EA. Here that byte is the
; operand of the PEA.
Unpack: enter
        ldx #EXPLORED_SIZE - 2
:       stz Explored,x
        dex
        dex
        bpl :-

        jsr .loword(FirstGroup)
:       lda Packed,x
        sta Explored,y
        jsr .loword(NextGroup)
        bcc :-
        leave

; These step through the list. With the carry clear, X is a group's place in the list and in the
; saved game, Y its place in the explored map, and A is 8 bits wide. With the carry set there are
; no more groups, or there is no room for more.
FirstGroup:
        ldx #$FFFF
        stx Area
        stz GroupsLeft
NextGroup:
        rep #$20
        inx
        cpx #PACKED_SIZE
        bcs @done
        dec GroupsLeft
        bpl @found

        inc Area
        lda Area
        cmp #SAVED_AREAS
        bcs @done
        phx
        tax
        lda f:MapGroupCounts,x
        plx
        and #$00FF
        sta GroupsLeft

@found: sep #$20
        lda Area
        xba
        lda f:MapGroupList,x
        tay                             ; Both halves of A: the area and the group.
@done:  rts

        skip_to $81834B
Pack:   enter
        jsr .loword(FirstGroup)
:       lda Explored,y
        sta Packed,x
        jsr .loword(NextGroup)
        bcc :-
        leave

        skip_to $8182E4 + 187
