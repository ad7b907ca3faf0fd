#pragma once

#include "document/document.h"
#include "game/area_map.h"

// The map editor's commands that write into the image. Both throw `Error`.

namespace telvo {

/// Writes a map, with the list of groups if the image has the map patch. Then it offers to save the open
/// room, which may have been moved.
void SaveMap(Document& document, const AreaMap& map);

/// Applies the map patch from its two files, if the user agrees.
void OfferMapPatch(Document& document);

}  // namespace telvo
