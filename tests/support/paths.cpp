/*
 * Joins a relative path to the source or build folder, whose macros must be string literals.
 */
#include "support/paths.h"

namespace telvo {

QString SourcePath(const QString& relative) {
    return TELVO_SOURCE_DIR "/" + relative;
}

QString BuildPath(const QString& relative) {
    return TELVO_BUILD_DIR "/" + relative;
}

QString SampleImagePath() {
    return BuildPath("sample/sample.smc");
}

}  // namespace telvo
