; The template of the test run's save file: what a new game has and the editor does not write.
; The editor adds the items, the state's event or boss bits and the checksum.

.include "lorom.inc"

        .org 0

        skip_to $0018                   ; The buttons.
        .word $0800, $0400              ; Up, down.
        .word $0200, $0100              ; Left, right.
        .word $0040, $0080, $8000       ; Shoot, jump, run.
        .word $4000, $2000              ; Item cancel, item select.
        .word $0020, $0010              ; Aim down, aim up.
        .word 1                         ; Reserve tanks on automatic.

        skip_to $0054
        .word 1, 1                      ; As in a new game.

        skip_to $0164
        .word 5                         ; The game is under way on Zebes.

        skip_to $2000
