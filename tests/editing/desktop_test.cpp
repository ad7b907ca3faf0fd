#include <gmock/gmock.h>

#include "base/files.h"
#include "rom/rom_file.h"
#include "room/room_loader.h"
#include "support/sample_rooms.h"
#include "support/virtual_desktop.h"

namespace telvo {
namespace {

/// Moves to the middle of a block of the room view, which lies below the title strip at 16 pixels a block.
QString To(int column, int row) {
    return QString("mousemove %1 %2").arg(16 * column + 8).arg(32 + 16 * row + 8);
}

TEST(DesktopTest, ToolsDropOntoTheRoomAndKeysGoByTheirCharacters) {
    if (!VirtualDesktop::IsAvailable()) GTEST_SKIP() << "Needs Xvfb, openbox and xdotool";
    VirtualDesktop desktop;
    const QString image = desktop.Path("sample.smc");
    const auto load = [&] { return LoadRoomState(RomFile(image).Read(), sample::kFirstRoom); };
    const LoadResult before = load();
    Room expected = before.Loaded;
    const auto block = [&](int column, int row) { return expected.BlockAt(column, row); };
    ASSERT_NE(expected.Level.Layer1Tiles[block(7, 3)].Type(), BlockType::Shot);

    // On a German keyboard "#" has a key of its own, and "=" is Shift+0.
    desktop.Run("setxkbmap", {"de"});
    desktop.StartEditor();
    desktop.WaitForRoom();
    WaitFor("the room's work file", [&] { return ReadFileIfPresent(image + ".bin") == before.Level.Data; });
    const QString window = desktop.Input("search --sync --onlyvisible --name ^TELVO$");
    desktop.Input("windowactivate --sync " + window);

    // On the page "BTS", slope 5 of the chooser and the first special block, which comes back when broken.
    desktop.Input("mousemove 665 40 click 1");
    desktop.Input("mousemove 625 143 mousedown 1 mousemove 300 120 " + To(3, 3) + " mouseup 1");
    desktop.Input("mousemove 545 285 mousedown 1 mousemove 300 120 " + To(4, 3) + " mouseup 1");
    // The right button picks the special block's type, and "=" gives it to another block.
    desktop.Input(To(4, 3) + " click 3 " + To(7, 3) + " key equal");
    desktop.Input(To(5, 3) + " key numbersign");
    const auto box_is_open = [&] { return desktop.Input("getactivewindow") != window; };
    WaitFor("the BTS box", box_is_open);
    desktop.Input("type 3f");
    WaitFor("the BTS box to close", [&] { return !box_is_open(); });
    desktop.Input("key ctrl+s");

    LevelData& level = expected.Level;
    level.Layer1Tiles[block(3, 3)].SetType(BlockType::Slope);
    level.BTSBytes[block(3, 3)] = 0x05;
    level.Layer1Tiles[block(4, 3)].SetType(BlockType::Shot);
    level.BTSBytes[block(4, 3)] = 0x0A;
    level.Layer1Tiles[block(7, 3)].SetType(BlockType::Shot);
    level.BTSBytes[block(5, 3)] = 0x3F;
    WaitFor("the saved blocks", [&] {
        const LevelData stored = load().Loaded.Level;
        return stored.Layer1Tiles == level.Layer1Tiles && stored.BTSBytes == level.BTSBytes;
    });
}

TEST(DesktopTest, CtrlShiftAndADigitOpenTheBTSBoxWithThatDigitOnEveryLayout) {
    if (!VirtualDesktop::IsAvailable()) GTEST_SKIP() << "Needs Xvfb, openbox and xdotool";
    // Shift+3 types "#" on a US keyboard and "§" on a German one.
    for (const QString layout : {"us", "de"}) {
        SCOPED_TRACE(layout.toStdString());
        VirtualDesktop desktop;
        const QString image = desktop.Path("sample.smc");
        const auto load = [&] { return LoadRoomState(RomFile(image).Read(), sample::kFirstRoom); };
        const LoadResult before = load();
        const int block = before.Loaded.BlockAt(6, 3);
        ASSERT_NE(before.Loaded.Level.BTSBytes[block], 0x3A);

        desktop.Run("setxkbmap", {layout});
        desktop.StartEditor();
        desktop.WaitForRoom();
        WaitFor("the room's work file",
                [&] { return ReadFileIfPresent(image + ".bin") == before.Level.Data; });
        const QString window = desktop.Input("search --sync --onlyvisible --name ^TELVO$");
        desktop.Input("windowactivate --sync " + window);
        const auto box_is_open = [&] { return desktop.Input("getactivewindow") != window; };

        desktop.Input(To(6, 3) + " key ctrl+shift+3");
        WaitFor("the BTS box", box_is_open);
        desktop.Input("type a");
        WaitFor("the BTS box to close", [&] { return !box_is_open(); });
        desktop.Input("key ctrl+s");

        LevelData expected = before.Loaded.Level;
        expected.BTSBytes[block] = 0x3A;
        WaitFor("the saved BTS", [&] {
            const LevelData stored = load().Loaded.Level;
            return stored.Layer1Tiles == expected.Layer1Tiles && stored.BTSBytes == expected.BTSBytes;
        });
    }
}

}  // namespace
}  // namespace telvo
