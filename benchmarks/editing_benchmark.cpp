#include <QApplication>
#include <QWidget>

#include "editing/level_editor.h"
#include "support/room_mouse.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"
#include "target.h"

namespace telvo {
namespace {

/// Each round moves the mouse by one block with a full clipboard, in the largest room, and repaints.
void MoveOverRoom(benchmark::State& state, Qt::MouseButton held) {
    Workbench bench;
    QWidget window;
    LevelEditor editor(bench.Doc(), &window);
    editor.SetVisibleSize({1024, 768});
    window.resize(editor.FakeFrame1()->size());
    for (QWidget* panel : {editor.Picture1(), editor.Picture3(), editor.ClipboardPage(), editor.BTSPage(),
                           editor.TypeSelector()}) {
        panel->hide();
    }
    Show(window);
    bench.Doc().OpenRoom(sample::kLargestRoom);

    const RoomMouse mouse(window, bench.Doc());
    mouse.Drag({0, 0}, {15, 15}, {Qt::RightButton});
    if (!bench.Doc().Clipboard().At(15, 15).Enabled) return state.SkipWithError("Nothing was copied.");
    QWidget& view = mouse.View();
    const QPoint spots[] = {mouse.Block({1, 0}), mouse.Block({2, 1})};
    if (held) PressMouse(view, spots[0], {held});
    QApplication::processEvents();

    int round = 0;
    for (auto _ : state) {
        MoveMouse(view, spots[++round % 2]);
        QApplication::processEvents();
    }
    if (held) ReleaseMouse(view, spots[0], {held});
    SetTarget(state, 2);
}
BENCHMARK_CAPTURE(MoveOverRoom, stamping, Qt::LeftButton);
BENCHMARK_CAPTURE(MoveOverRoom, no_button, Qt::NoButton);

}  // namespace
}  // namespace telvo
