#pragma once

#include "document/document.h"

// The graphics editor's commands for the tiles of the state's set as a whole, which are drawn in another
// program. All of them throw `Error`.

namespace telvo {

enum class SetPart { CRE, Scenery };

inline constexpr auto kGraphicsFilter = "GFX|*.GFX";

/// Unpacks the tiles into a file beside the image.
void RipTilesetGraphics(Document& document, SetPart part);

/// Asks for such a file and packs it into the image. False when nothing was written.
bool SaveTilesetGraphics(Document& document, SetPart part);

/// Tells where the part's compressed blocks and the pointers to them lie.
void ShowGraphicsPointers(Document& document, SetPart part);

}  // namespace telvo
