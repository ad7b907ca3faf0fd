#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "support/paths.h"

namespace telvo {
namespace {

/// The folder under `src/` that is a library of its own.
QString LayerOf(const QString& path) {
    return path.section('/', 0, path.startsWith("dialogs/") ? 1 : 0);
}

/// The editors and the tools stand side by side, and so know nothing of each other.
int RankOf(const QString& layer) {
    const QStringList below_editors = {"base", "rom", "room", "game", "graphics", "document", "widgets"};
    if (below_editors.contains(layer)) return int(below_editors.indexOf(layer));
    return int(below_editors.size()) + (layer == "shell");
}

// The linker does not notice an include of inline code, so this is checked here.
TEST(Layers, IncludeOnlyWhatTheyBuildOn) {
    const QDir sources(SourcePath("src"));
    const QRegularExpression include("#include \"(.+)\"");
    int checked = 0;
    for (QDirIterator files(sources.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        const QString layer = LayerOf(sources.relativeFilePath(path));
        for (const QRegularExpressionMatch& match : include.globalMatch(DecodeText(ReadFile(path)))) {
            const QString included = LayerOf(match.captured(1));
            EXPECT_TRUE(included == layer || RankOf(included) < RankOf(layer))
                << path.toStdString() << ": " << match.captured().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace telvo
