/*
 * Times how long the graphics windows take to open, and how long a colour change takes to show.
 * `OpenWindow` serves five windows through its template arguments: the window's class, the room to
 * open first, and what the constructor takes after the document. The last benchmark keeps the main
 * window and an editor open and moves a slider in each round.
 */
#include <QApplication>
#include <QScrollBar>

#include "dialogs/graphics/bg_editor.h"
#include "dialogs/graphics/exception_rooms.h"
#include "dialogs/graphics/graphic_editor.h"
#include "dialogs/graphics/layer3_editor.h"
#include "dialogs/graphics/palette_blend_form.h"
#include "shell/telvo.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"
#include "target.h"

namespace telvo {
namespace {

/// From the constructor to the first painting.
template <typename Window, RoomId kRoom, auto... kArguments>
void OpenWindow(benchmark::State& state) {
    Workbench bench;
    bench.Doc().OpenRoom(kRoom);
    for (auto _ : state) {
        // Local to the round, so each round builds a new window.
        Window window(bench.Doc(), kArguments...);
        window.show();
        // `show` alone does not finish the painting; its events are handled here, within the
        // round.
        QApplication::processEvents();
    }
    SetTarget(state, 50);
}

constexpr int kLava = 2;

BENCHMARK(OpenWindow<GraphicEditor, sample::kFirstRoom>)->Name("OpenGraphicsEditor");
BENCHMARK(OpenWindow<BG_Editor, sample::kRoomWithLongBackground, sample::kLongBackgroundMap>)
    ->Name("OpenBackgroundEditor");
BENCHMARK(OpenWindow<Layer3Editor, sample::kFirstRoom, kLava>)->Name("OpenLayer3Editor");
BENCHMARK(OpenWindow<ExceptionRooms1, sample::kMode7Room>)->Name("OpenMode7Viewer");
BENCHMARK(OpenWindow<PaletteBlendForm1, sample::kFirstRoom>)->Name("OpenPaletteBlendView");

/// Writes the image, rebuilds the sheet, and paints the editor and the room view behind it.
void SlideAColorAndSave(benchmark::State& state) {
    Workbench bench;
    Telvo main_window(bench.Doc());
    bench.Doc().OpenRoom(sample::kFirstRoom);
    Show(main_window);
    GraphicEditor editor(bench.Doc(), &main_window);
    Show(editor);
    Click(editor, "RealTimePalette1");
    auto& slider = Find<QScrollBar>(editor, "RGBScroll1_2");
    for (auto _ : state) {
        // Qt signals only a real change of value, so each round must set a new one: 30 goes to 31,
        // and 31 back to 0.
        slider.setValue((slider.value() + 1) % 32);
        QApplication::processEvents();
    }
    SetTarget(state, 30);
}
BENCHMARK(SlideAColorAndSave);

}  // namespace
}  // namespace telvo
