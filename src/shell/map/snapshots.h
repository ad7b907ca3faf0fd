#pragma once

#include <QImage>

#include "document/document.h"

// Each of these saves a BMP file beside the image and tells the user its name, or throws `Error`.

namespace telvo {

/// The whole of the open room as the view draws it, without its enemies and PLMs.
void SaveRoomSnapshot(const Document& document);

/// The picture of an area's map, with the area's name written on it.
void SaveMapSnapshot(const Document& document, QImage map, int area);

/// The listed rooms of the open room's area as they are stored. Those that do not load are left out,
/// and named at the end.
void SaveAreaPicture(const Document& document);

}  // namespace telvo
