#pragma once

#include <QString>

#include "base/bytes.h"
#include "base/prompter.h"

namespace telvo {

/// Whether a file is there and has content. An empty file counts as missing and is removed.
bool FileExists(const QString& path);

/// The same, but a file that is there and cannot be read is reported and counts as missing.
bool FileExists(const QString& path, Prompter& prompter);

/// The path of the file `name` in a folder, or of one that differs from it only in case if there is none.
QString PathIgnoringCase(const QString& folder, const QString& name);

/// Deletes a file if it is there. A failure is reported and stops nothing.
void KillFile(const QString& path, Prompter& prompter);

/// Throws `FileError`.
Bytes ReadFile(const QString& path);

/// The content of a file that need not be there; empty when it cannot be read.
Bytes ReadFileIfPresent(const QString& path);

/// Replaces a file in one step, so that it is either the old one or the new one whatever happens.
/// Follows symbolic links and keeps permissions. Throws `FileError`.
void WriteFile(const QString& path, ByteSpan bytes);

/// Writes a file that only mirrors what is in memory, and makes its folder. It does not wait for the
/// disk, and since nothing depends on the file a failure is ignored.
void WriteScratchFile(const QString& path, ByteSpan bytes);

/// Makes a folder and those above it. Throws `FileError`.
void MakeFolder(const QString& path);

/// Lets a write past the system's limit on the size of a file fail like any other, with its reason,
/// where the system would otherwise end the program. Called once at start-up.
void FailWritesPastTheSizeLimit();

}  // namespace telvo
