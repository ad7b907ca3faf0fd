/*
 * Measures what the level editor does when the mouse moves with a full clipboard: the time with a
 * button held, the time with none, and the pixels repainted. `FullBrush` prepares the window, the
 * room and the clipboard; each `Move` then changes the cell, sends the hover and handles the
 * events that follow, while the event filter gathers the painted region.
 */
#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "editing/level_editor.h"
#include "support/room_mouse.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"
#include "target.h"

namespace telvo {
namespace {

/// The largest room in a large view, and a full clipboard that the mouse moves back and forth by one block.
class FullBrush : public QObject {
public:
    FullBrush() {
        editor_.SetVisibleSize({1024, 768});
        window_.resize(editor_.FakeFrame1()->size());
        for (QWidget* panel : {editor_.Picture1(), editor_.Picture3(), editor_.ClipboardPage(),
                               editor_.BTSPage(), editor_.TypeSelector()}) {
            panel->hide();
        }
        Show(window_);
        bench_.Doc().OpenRoom(sample::kLargestRoom);
        // Both corners count, so the square has `kClipStride` blocks each way. `IsFull` looks at
        // the last cell to see whether the copy reached it.
        mouse_.Drag({0, 0}, {kClipStride - 1, kClipStride - 1}, {Qt::RightButton});
        // Goes from (0, 0) to (1, 0) and gets the pending painting done before the filter is
        // installed, so that none of it counts.
        Move();
        mouse_.View().installEventFilter(this);
    }

    bool IsFull() { return bench_.Doc().Clipboard().Cells.back().Enabled; }

    void Move() {
        cell_ = cell_ == QPoint(1, 0) ? QPoint(2, 1) : QPoint(1, 0);
        // Cleared before the hover, so that the region holds the paint events of this move alone.
        repainted_ = {};
        mouse_.Hover(cell_);
        // Qt puts off repaints until events are handled; without this, they would fall outside the
        // move.
        QApplication::processEvents();
    }

    void Press() { PressMouse(mouse_.View(), mouse_.Block(cell_)); }
    void Release() { ReleaseMouse(mouse_.View(), mouse_.Block(cell_)); }

    /// The cursor frame, which is two pixels thick.
    QRegion Frame() const {
        const QRect outside(cell_ * kBlockPixels, QSize(kClipStride, kClipStride) * kBlockPixels);
        return QRegion(outside) - QRegion(outside.adjusted(2, 2, -2, -2));
    }
    /// By the last move.
    QRegion Repainted() const { return repainted_; }

private:
    // Returning false lets the view still receive the event and paint.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) repainted_ += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

    // The order matters: the editor and the mouse use the document and the window, so they must be
    // made after them and destroyed before them.
    Workbench bench_;
    QWidget window_;
    LevelEditor editor_{bench_.Doc(), &window_};
    RoomMouse mouse_{window_, bench_.Doc()};
    QPoint cell_;
    QRegion repainted_;
};

void StampFullClipboard(benchmark::State& state) {
    FullBrush brush;
    if (!brush.IsFull()) return state.SkipWithError("Nothing was copied.");
    // The button goes down before the loop and stays down, so each timed move stamps.
    brush.Press();
    for (auto _ : state) brush.Move();
    brush.Release();
    SetTarget(state, 2);
}
BENCHMARK(StampFullClipboard);

void MoveMouseOverRoom(benchmark::State& state) {
    FullBrush brush;
    for (auto _ : state) brush.Move();
}
BENCHMARK(MoveMouseOverRoom);

/// What a move with no button repaints besides the cursor frame's old and new place.
void RepaintedBeyondCursorFrame(benchmark::State& state) {
    FullBrush brush;
    for (auto _ : state) {
        // `Frame` follows the current cell, so the old place must be taken before the move.
        const QRegion old_frame = brush.Frame();
        brush.Move();
        if (brush.Repainted().isEmpty()) return state.SkipWithError("Nothing was repainted.");
        int pixels = 0;
        // The rectangles of a `QRegion` do not overlap, so no pixel is counted twice.
        for (const QRect& rect : brush.Repainted() - old_frame - brush.Frame()) {
            pixels += rect.width() * rect.height();
        }
        SetFigure(state, pixels, 0, "pixels");
    }
}
BENCHMARK(RepaintedBeyondCursorFrame)->Iterations(1);

}  // namespace
}  // namespace telvo
