#pragma once

#include "document/document.h"

// Commands that change the shape of the open image file. Each asks first and writes at once. The open
// room knows PC offsets only, so it can still be saved afterwards.

namespace telvo {

/// Moves the file's content up by a copier header, which keeps the bytes that stood there.
void AddHeader(Document& document);

/// Drops the file's first 512 bytes, whether or not they are a header.
void RemoveHeader(Document& document);

/// Appends one bank of $FF.
void ExpandRom(Document& document);

/// Writes a file of the user's choice into the free space of bank $A2, and past it if it is longer.
void InsertBinFile(Document& document);

}  // namespace telvo
