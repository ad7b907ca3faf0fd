; The test room: starts the game in one room, in place of its title sequence.
;
; The main loop calls this by JSL in game state 1. It returns in state 7 with the status register
; and the data bank as they were. The editor fills in the start values (src/game/test_run.cpp).

.include "lorom.inc"

; The picture unit and the processor, and the game's copies of what it last wrote to them.
NMITIMEN                = $4200
MDMAEN                  = $420B
HDMAEN                  = $420C
MEMSEL                  = $420D
NmitimenCopy            = $84
HdmaenCopy              = $85
MemselCopy              = $86

; The game's variables.
Layer1ScrollX           = $B1
Layer1ScrollY           = $B3
MiniMapOff              = $05F7
FadeDelay               = $0723
FadeCounter             = $0725
DoorPointer             = $078D
DoorBts                 = $078F
RoomPointer             = $079B
Area                    = $079F
CameraX                 = $0911
CameraY                 = $0915
BackgroundOffsetX       = $091D
BackgroundOffsetY       = $091F
SaveSlot                = $0952
GameState               = $0998
DoorInRam               = $09EC         ; Twelve bytes that the game leaves unused.
SamusX                  = $0AF6
SamusY                  = $0AFA
SamusPreviousX          = $0B10
SamusPreviousY          = $0B14
EnemyTilesStep          = $0DA0
ArrivalFlag             = $1E75
Palette                 = $7EC000
TargetPalette           = $7EC200       ; What a fade leads to.

; The game's data.
RoomHeaders             = $8F0000
FirstPalette            = $9A8000

; The game's routines.
WaitForFrame            = $808338
EnableFrameInterrupt    = $80834B
LoadExploredMap         = $80858C
SetUpStatusBar          = $809A79
LoadRoom                = $80A07B
LoadSaveSlot            = $818085
SetUpPicture            = $8281DD       ; Returns by RTL only with the editor's patches.
EnablePlms              = $8483AD
EnableEnemyShots        = $868000
EnableAnimatedTiles     = $878000
EnableHdmaObjects       = $888288
EnablePaletteEffects    = $8DC4C2
SetUpLiquidPhysics      = $908E0F
RunSamusCommand         = $90F084
SetUpSamus              = $91E00D
LoadEnemyTiles          = $A08CD7

STATE_LOADING           = 6
STATE_FADING_IN         = 7
SAMUS_APPEARS           = 9
PALETTE_SIZE            = $200
SAMUS_COLORS            = $180          ; Her row within a palette.
PALETTE_ROW_SIZE        = $20

.struct Door
        Room            .word
        Flags           .byte
        Direction       .byte
        CapX            .byte
        CapY            .byte
        ScreenX         .byte
        ScreenY         .byte
        Distance        .word
        Code            .word
.endstruct

; Calls the game, and relies on nothing that the routine leaves in the registers.
.macro call routine
        jsl routine
        rep #$30
        phk
        plb
.endmacro

; Copies an even number of bytes.
.macro copy source, target, size
        .local next
        ldx #size - 2
next:   lda f:source,x
        sta f:target,x
        dex
        dex
        bpl next
.endmacro

        .org $8B9A22
        jmp .loword(TestRoom)

; The start values, where the editor writes them.

        skip_to $8B9A85
StartX: .word 0                         ; Samus, in pixels within her screen.
        skip_to $8B9A8B
StartY: .word 0                         ; Signed.

        skip_to $8B9ACB
StartDoor:
        .word 0                         ; The room.
        .byte 0, 0, 0, 0
        .byte 0, 0                      ; The screen.
        .word $8000                     ; The usual distance from the door.
        .word 0

TestRoom:
        php
        phb
        rep #$30
        phk                             ; This bank shows low RAM and the hardware too.
        plb

        ; The save file holds the energy, the items and the events that the user chose.
        stz SaveSlot
        lda #0
        call LoadSaveSlot

        ; The game finds a room through a door in bank $83, where low RAM is mirrored.
        copy StartDoor, DoorInRam, .sizeof(Door)

        lda #STATE_LOADING
        sta GameState
        ldx DoorInRam + Door::Room
        lda f:RoomHeaders + 1,x
        and #$00FF
        sta Area
        call LoadExploredMap

        ; Joypads on, interrupts and transfers off, fast ROM. The game's variables are written through
        ; this bank, wherever the caller's direct page lies.
        sep #$20
        lda #1
        sta NMITIMEN
        sta a:NmitimenCopy
        stz MDMAEN
        stz HDMAEN
        stz a:HdmaenCopy
        sta MEMSEL
        sta a:MemselCopy
        rep #$20

        call SetUpPicture
        copy FirstPalette, Palette, PALETTE_SIZE
        call SetUpSamus

        ; What a load station would say: the room, the camera and Samus.
        lda DoorInRam + Door::Room
        sta RoomPointer
        lda #DoorInRam
        sta DoorPointer
        stz DoorBts

        lda DoorInRam + Door::ScreenX
        and #$00FF
        xba
        sta CameraX
        sta BackgroundOffsetX
        clc
        adc f:StartX
        sta SamusX
        sta SamusPreviousX

        lda DoorInRam + Door::ScreenY
        and #$00FF
        xba
        sta CameraY
        sta BackgroundOffsetY
        clc
        adc f:StartY
        sta SamusY
        sta SamusPreviousY

        stz a:Layer1ScrollX
        stz a:Layer1ScrollY
        stz MiniMapOff
        lda #1
        sta ArrivalFlag

        call LoadRoom
        call SetUpStatusBar
        copy Palette + SAMUS_COLORS, TargetPalette + SAMUS_COLORS, PALETTE_ROW_SIZE
        lda #1
        sta FadeDelay
        sta FadeCounter

        call EnableFrameInterrupt
        call EnableEnemyShots
        call EnablePlms
        call EnablePaletteEffects
        call EnableHdmaObjects
        call EnableAnimatedTiles
        call SetUpLiquidPhysics

        ; The enemies' tiles are too many for one frame.
        lda #6
        sta EnemyTilesStep
:       call LoadEnemyTiles
        call WaitForFrame
        dec EnemyTilesStep
        bpl :-

        lda #STATE_FADING_IN
        sta GameState
        copy TargetPalette, Palette, PALETTE_SIZE
        lda #SAMUS_APPEARS
        call RunSamusCommand

        plb
        plp
        rtl

.assert * <= $8B9CBC, error, "The code runs past the title sequence."
