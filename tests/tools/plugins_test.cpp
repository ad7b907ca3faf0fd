/*
 * Operates the plugin window on files placed in the Plugins folder before the window is made.
 * Programs and .spi descriptions appear in List1, Label1 shows the text for the selected row, and
 * Command1 or a double click starts the program. Tests that start one use a recorder as the plugin
 * and read back the arguments it received.
 */
#include "tools/plugins.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/driver.h"
#include "support/recorder.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;

constexpr char kNoDescription[] = "Executable file (*.exe).\nNo description available.";

// A description is 512 bytes: 16 for the mark and version, 32 for the author, 32 for the name and
// 432 for the text. \xE9 is é in Latin-1. The tag, the %1 and the & would come out changed if the
// text were taken as markup, a format string or a shortcut.
QByteArray Description() {
    return "SPI 1.20beta    " + QByteArray("Ren\xE9").leftJustified(32) +
           QByteArray("Map Tool  ").leftJustified(32, '\0') +
           QByteArray("<b>100%1 & more").leftJustified(432);
}

void Put(const QString& path, QByteArrayView content, bool executable = false) {
    WriteScratchFile(path, ToBytes(content));
    // Permissions come after the content, because they leave the file without write access.
    if (executable) QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
}

QStringList Items(const Plugins& window) {
    const auto& list = Find<QListWidget>(window, "List1");
    QStringList items;
    for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
    return items;
}

class PluginsTest : public EditorTest {
protected:
    QString PluginFile(const QString& name) const { return Folder().File("Plugins/" + name); }
};

TEST_F(PluginsTest, MissingFolderIsAnEmptyList) {
    // The window must open without the folder, and a click in the empty list must not enable the
    // start button.
    QDir(Folder().File("Plugins")).removeRecursively();
    Plugins window(Doc());
    Show(window);
    Click(window, "List1");
    EXPECT_THAT(Items(window), testing::IsEmpty());
    EXPECT_FALSE(Find(window, "Command1").isEnabled());
}

TEST_F(PluginsTest, ListsAndDescribesProgramsAndDescriptions) {
    Put(PluginFile("Map.EXE"), "x");
    // Bytes after the first 512 are ignored, so this file still describes its program. The files
    // short.spi, at 511 bytes, and unsigned.spi, with a wrong first letter, are listed but count
    // as having no description.
    Put(PluginFile("map.spi"), Description() + "more");
    Put(PluginFile("bare-1.2"), "x", true);
    Put(PluginFile("short.spi"), Description().chopped(1));
    Put(PluginFile("unsigned.spi"), "X" + Description().mid(1));
    Put(PluginFile("notes.txt"), "x");
    MakeFolder(PluginFile("folder.exe"));
    Plugins window(Doc());
    Show(window);
    // Map.EXE and map.spi give a row each, in an order that ignores case, and they find each other
    // despite the case of their names. In "bare-1.2" the part after the dot stays, as it is no
    // program suffix.
    EXPECT_THAT(Items(window), ElementsAre("bare-1.2", "Map", "map", "short", "unsigned"));
    EXPECT_FALSE(Find(window, "Command1").isEnabled());

    const QString described = "Map Tool by " + QString("René").leftJustified(32) +
                              "\nVersion 1.20 (beta    )\n\n" + QString("<b>100%1 & more").leftJustified(432);
    const QStringList expected = {kNoDescription, described, described, kNoDescription, kNoDescription};
    for (int row = 0; row < expected.size(); ++row) {
        Choose(window, "List1", row);
        EXPECT_EQ(TextOf(window, "Label1"), expected[row]);
        EXPECT_TRUE(Find(window, "Command1").isEnabled());
    }
    // Looking for a description that does not exist must not create an empty file.
    EXPECT_FALSE(QFile::exists(PluginFile("bare-1.2.spi")));
}

TEST_F(PluginsTest, DescriptionFollowsADragThatStartsBelowTheItems) {
    Put(PluginFile("a.exe"), "x");
    Put(PluginFile("b.spi"), Description());
    Plugins window(Doc());
    Show(window);
    auto& list = Find<QListWidget>(window, "List1");
    QWidget& items = *list.viewport();
    // The press lands in the empty space near the bottom and the pointer then moves onto the
    // second row, so the label has to follow the selection and not just clicks on items.
    DragMouse(items, {20, items.height() - 5}, items, list.visualItemRect(list.item(1)).center());
    EXPECT_TRUE(TextOf(window, "Label1").startsWith("Map Tool"));
}

TEST_F(PluginsTest, RomPathIsOneArgumentWhateverTheNames) {
    // Spaces, quotes, $, ; and * would be split or expanded if the command line went through a
    // shell or were quoted badly. Folder, program and image all carry such names, so this test
    // needs a document of its own.
    const ProgramFolder folder(Path("my \"best\" tool's $HOME; folder"));
    const QString program = folder.File("Plugins/the tool.exe");
    const QString rom = Path("a \"b\" 'c' $(d) *.smc");
    Put(program, kRecorder, true);
    Put(rom, "image");
    Document document(folder, User());
    document.OpenRom(RomFile(rom));

    Plugins window(document);
    Show(window);
    Choose(window, "List1", "the tool");
    Click(window, "Command1");
    EXPECT_FALSE(window.isVisible());
    // The recorded text gives the number of arguments and then the arguments, so the whole path
    // must have arrived as one.
    EXPECT_EQ(RecordedArguments(program), "1|" + rom);
}

TEST_F(PluginsTest, DoubleClickOnADescriptionStartsItsProgram) {
    Put(PluginFile("tool"), kRecorder, true);
    Put(PluginFile("tool.spi"), Description());
    Plugins window(Doc());
    Show(window);
    auto& list = Find<QListWidget>(window, "List1");
    // Program and description each have a row reading "tool". The second one is double-clicked and
    // must still lead to the executable.
    DoubleClick(*list.viewport(), list.visualItemRect(list.item(1)).center());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(RecordedArguments(PluginFile("tool")), "1|" + ImagePath());
}

TEST_F(PluginsTest, SaysWhenAPluginCannotBeStarted) {
    // Three ways to fail: a description without a program, an executable file whose content cannot
    // run, and a working program without permission to execute. After each the window stays open,
    // unlike after a successful start.
    Put(PluginFile("alone.spi"), Description());
    Put(PluginFile("broken.exe"), "MZ", true);
    Put(PluginFile("forbidden.exe"), kRecorder);
    Plugins window(Doc());
    Show(window);
    for (const QString name : {"alone", "broken", "forbidden"}) {
        Choose(window, "List1", name);
        Click(window, "Command1");
        const QString message = User().TakeTexts().join('|');
        EXPECT_TRUE(message.contains(name) && message.contains("cannot be started")) << message.toStdString();
        EXPECT_TRUE(window.isVisible());
    }
}

}  // namespace
}  // namespace telvo
