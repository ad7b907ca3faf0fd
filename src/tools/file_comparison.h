#pragma once

#include "document/document.h"

namespace telvo {

/// Compares the open image with a file of the user's choice, and lists every byte that differs in a text
/// file beside the image. Offsets count from the start of each file, copier header and all. The other
/// file is taken at the image's length: what it has more is ignored, and what it lacks counts as 00.
void CompareRomFiles(Document& document);

}  // namespace telvo
