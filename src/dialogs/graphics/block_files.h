#pragma once

#include <optional>

#include <QString>

#include "base/bytes.h"
#include "document/document.h"

// The files in which compressed blocks leave the image and come back: just their unpacked bytes.

namespace telvo {

/// Asks for a file and reads it. When none is chosen, it shows `if_cancelled` and returns nothing.
std::optional<Bytes> OpenBlockFile(Prompter& user, const QString& filter, const Prompt& if_cancelled);

/// Whether a file has at least `least_size` bytes and fits a compressed block. If not, it says so.
bool CheckBlockFile(Prompter& user, ByteSpan file, int least_size = 1);

/// Writes a file beside the image, and returns its path as the user is shown it.
QString WriteSideFile(const RomFile& rom, const QString& suffix, ByteSpan bytes);

/// Whether the block at `offset` unpacked to any `data`. If not, it says so.
bool CheckRipped(Prompter& user, ByteSpan data, PcOffset offset);

/// The suffix of a set's own files: "_007".
QString SetSuffix(int set_number);

/// Reads the state's graphic set afresh, and mirrors its tiles in `files/temp`. The mirror of a part that
/// does not unpack is missing, which is reported.
GraphicSet RefreshTemporaryGraphics(Document& document);

}  // namespace telvo
