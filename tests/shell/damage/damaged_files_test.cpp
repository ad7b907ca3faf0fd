/*
 * Damages or deletes files in the program's folder and then works its windows; the last test
 * drives import commands instead. SetUp completes the folder and keeps a copy of it in
 * `sound_files_`. DamageFiles derives its damage from that copy, so that rounds do not build on
 * one another. It has to run before Start or OpenRoom if they are to meet the damage.
 */
#include <map>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>

#include "base/files.h"
#include "shell/damage/damage.h"
#include "shell/damage/damage_test.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "widgets/palette_exchange.h"

namespace telvo {
namespace {

class DamagedFilesTest : public DamageTest {
protected:
    /// Gives the program folder the files that only a user puts there.
    void SetUp() override {
        Settings settings;
        settings.MostRecentRoom = sample::kSmallRoom;
        settings.FavoriteList = {{sample::kFirstRoom, "Ship"}, {sample::kLargestRoom, "Shaft"}};
        SettingsFile(Folder().SettingsPath()).SaveSettings(settings);
        WriteScratchFile(Folder().File("languages/Custom.txt"),
                         ReadFile(Folder().File("languages/Latin.txt")));
        Bytes description = ToBytes("SPI 1.00beta");
        description.resize(512, ' ');
        for (const char* name : {"Plugins/a.spi", "Plugins/b.spi", "Plugins/b.exe", "Plugins/c.spi"}) {
            WriteScratchFile(Folder().File(name), description);
        }

        // The copy is taken last, so that it also holds the files written above.
        for (QDirIterator files(Folder().Path(), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            sound_files_[path] = ReadFile(path);
        }
    }

    /// Damages or deletes each of the files whose path has this in it.
    void DamageFiles(const QString& part_of_path) {
        // Goes through the copy and not the folder, so that a file deleted in an earlier round can
        // come back, damaged afresh.
        for (const auto& [path, bytes] : sound_files_) {
            // The path of the folder itself is cut off, since a match in it would select all
            // files.
            if (!path.mid(Folder().Path().size()).contains(part_of_path)) continue;
            QFile::remove(path);
            // One file in ten stays deleted on average.
            if (!Chance().OneIn(10)) WriteScratchFile(path, Damaged(bytes, Chance()));
        }
    }

private:
    std::map<QString, Bytes> sound_files_;
};

TEST_F(DamagedFilesTest, EveryFileOfTheProgramFolder) {
    DamageFiles("");
    Start();
    VisitEverything(
        [&] {
            PutImage(SoundImage());
            for (const char* files : {".val", "entries", "special", "quickmet", "Q_AMS", "Plugins"}) {
                DamageFiles(files);
            }
            OpenRoom(Chance().Among({sample::kSmallRoom, sample::kRoomWithLayer2, sample::kFirstRoom}));
        },
        6);
}

TEST_F(DamagedFilesTest, WhatTheStartReads) {
    for (int start = 0; start < 12; ++start) {
        for (const char* files : {"TELVO.ini", "languages", "mdb.txt", "controls"}) DamageFiles(files);
        Start();
        ChooseItem(QString("mnuLanguage_%1").arg(Chance().Among({0, 1, 2, 3, 5})));
        Hands().Work(Find(Window(), "BrowserBar1"), 6);
        Window().close();
    }
}

TEST_F(DamagedFilesTest, WhatTheUserImports) {
    Start();
    OpenRoom(sample::kRoomWithBackground);
    const std::pair<const char*, QStringList> imports[] = {
        {"mnuGraphicsEditor",
         {"LoadPaletteFile1", "RipSaveCommand1_3", "RipSaveCommand1_4", "Command4_0", "Command4_1"}},
        {"mnuBackgroundEditor", {"BGCommand1_1", "BGCommand1_3"}},
    };
    for (const auto& [editor, commands] : imports) {
        // Runs inside the editor's modal loop, so the active modal widget is the editor. The
        // single step of work between rounds lets the commands meet a changed state.
        Hands().OnWindow = [&, commands = commands] {
            QWidget& window = *QApplication::activeModalWidget();
            for (int round = 0; round < 6; ++round) {
                for (const QString& command : commands) Find<QAction>(window, command).trigger();
                Hands().Work(window, 1);
            }
        };
        // One step is enough to have the editor opened, since the commands that the handler runs
        // are not counted as steps.
        Hands().Visit([&, editor = editor] { ChooseItem(editor); }, 1);
    }
    // Otherwise the handler of the last editor would look for its commands in windows opened
    // below.
    Hands().OnWindow = [] {};
    for (int round = 0; round < 12; ++round) {
        Find<QAbstractButton>(Window(), "ClipCommand1_0").click();
        Hands().Work(*Window().Editor().FakeFrame1(), 2);
        ChooseItem("mnuIPSPatcher_3");
        RunCommand(Program().User(), [&] { ImportPaletteFile(Program().User(), 256, 16, 256); });
    }
    // A kind missing from the list fails the test, while further kinds are allowed.
    EXPECT_THAT(Owner().FileKinds(),
                testing::IsSupersetOf({"bg", "bmp", "clp", "fpl", "gfx", "ips", "pal", "tpl", "ttb"}));
}

}  // namespace
}  // namespace telvo
