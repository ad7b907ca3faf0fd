#pragma once

#include <QString>

namespace telvo {

/// A file of the source tree, such as "tests/data/codec/blank.bin".
QString SourcePath(const QString& relative);

/// A file of the build folder, such as "bin/telvo".
QString BuildPath(const QString& relative);

/// The sample image as the build made it. Tests that write work on a copy.
QString SampleImagePath();

}  // namespace telvo
