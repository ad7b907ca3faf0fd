#pragma once

#include "document/document.h"

namespace telvo {

/// Opens the image that the settings name, or else asks for one. False when there is none to work on,
/// which the user has then been told.
bool OpenFirstRom(Document& document);

/// Asks for another image. The open one stays unless a usable one is chosen, and the room stays in
/// any case, so that it can be carried over.
void OpenNewRom(Document& document);

}  // namespace telvo
