#pragma once

#include "document/document.h"

namespace telvo {

/// Names the emulator of the settings, if there is one, and offers to choose another. Throws `Error`.
void ChooseEmulator(Document& document);

/// Starts the emulator on a copy of the image that begins in the open room, unsaved edits and all, with
/// Samus at `cursor_block`. The image and the room stay as they are, however the run ends. False when
/// there is no emulator and the user chooses none. Throws `Error`.
bool TestRoom(Document& document, int cursor_block);

}  // namespace telvo
