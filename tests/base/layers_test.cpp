#include <map>
#include <set>

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "support/paths.h"

namespace telvo {
namespace {

/// Each layer of `src/`, and every layer that it builds on, directly or through another.
using Layers = std::map<QString, std::set<QString>>;

/// The table of `src/CMakeLists.txt`, which also decides what each library links.
Layers ReadLayers() {
    const QString table = DecodeText(ReadFile(SourcePath("src/CMakeLists.txt")));
    const QRegularExpression call(R"(^telvo_layer\(([^)]*)\))", QRegularExpression::MultilineOption);
    Layers layers;
    for (const QRegularExpressionMatch& match : call.globalMatch(table)) {
        const QStringList words = match.captured(1).simplified().split(' ');
        std::set<QString>& below = layers[words.front()];
        for (const QString& library : words.mid(2)) {
            // A library is named after its folder, with "_" for "/".
            const auto layer = std::ranges::find_if(
                layers, [&](const auto& other) { return QString(other.first).replace('/', '_') == library; });
            const bool known = layer != layers.end();
            EXPECT_TRUE(known) << words.front().toStdString() << " builds on " << library.toStdString()
                               << ", which is no layer above it";
            if (!known) continue;
            below.insert(layer->first);
            below.insert(layer->second.begin(), layer->second.end());
        }
    }
    return layers;
}

/// The layer that a file of `src/` belongs to: its folder, or the folder above that which is a layer.
QString LayerOf(const Layers& layers, const QString& path) {
    for (QString folder = path.section('/', 0, -2); !folder.isEmpty(); folder = folder.section('/', 0, -2)) {
        if (layers.contains(folder)) return folder;
    }
    return {};
}

TEST(Layers, TheTableKnowsEachLayerAndWhatItBuildsOn) {
    const Layers layers = ReadLayers();
    ASSERT_TRUE(layers.contains("base") && layers.contains("shell"));
    EXPECT_TRUE(layers.at("base").empty());
    EXPECT_TRUE(layers.at("shell").contains("base"));
    EXPECT_TRUE(layers.at("shell").contains("dialogs/room"));
    EXPECT_FALSE(layers.at("dialogs/room").contains("dialogs/enemies"));
    EXPECT_FALSE(layers.at("tools").contains("editing"));
    EXPECT_EQ(LayerOf(layers, "shell/map/map_editor.h"), "shell");
    EXPECT_EQ(LayerOf(layers, "dialogs/text/text_form.h"), "dialogs/text");
    EXPECT_EQ(LayerOf(layers, "dialogs/form.h"), "");
    EXPECT_EQ(LayerOf(layers, "telvo.h"), "");
}

// The linker does not notice an include of inline code, so this is checked here. A file that lies in
// no layer, or includes one, fails as well: a new folder must first find its place in the table.
TEST(Layers, IncludeOnlyWhatTheyBuildOn) {
    const Layers layers = ReadLayers();
    const QDir sources(SourcePath("src"));
    const QRegularExpression include("#include \"(.+)\"");
    int checked = 0;
    for (QDirIterator files(sources.path(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = sources.relativeFilePath(files.next());
        const QString layer = LayerOf(layers, path);
        EXPECT_FALSE(layer.isEmpty()) << path.toStdString() << " lies in no layer";
        if (layer.isEmpty()) continue;
        for (const QRegularExpressionMatch& match :
             include.globalMatch(DecodeText(ReadFile(sources.filePath(path))))) {
            const QString included = LayerOf(layers, match.captured(1));
            EXPECT_TRUE(included == layer || layers.at(layer).contains(included))
                << path.toStdString() << ": " << match.captured().toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace telvo
