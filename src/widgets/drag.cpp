/*
 * Carries a picture from one widget to another inside a window, using event filters on the source.
 * DragSource waits for a left press and starts a Drag, which shows the picture as the cursor and
 * hands the widget under the release to the handler. Both objects are children of the source and
 * go when it goes.
 */
#include "widgets/drag.h"

#include <utility>

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>

namespace telvo {
namespace {

/// The widget that was pressed keeps the mouse until the release, so its events are all that is needed.
class Drag : public QObject {
public:
    Drag(QWidget* source, const QImage& picture, DropHandler on_drop)
        : QObject(source), source_(source), on_drop_(std::move(on_drop)) {
        source->setCursor(QCursor(QPixmap::fromImage(picture)));
        source->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonRelease:
                // The cursor and the filter are gone before the handler runs, which may take long
                // or open a window. Deletion is deferred, so this object can still carry out the
                // drop.
                End();
                Drop(static_cast<QMouseEvent*>(event)->pos());
                return true;
            case QEvent::MouseMove:
                // A window that opened meanwhile has taken the release.
                if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) End();
                return true;
            case QEvent::MouseButtonPress:
                // The press itself is passed on, so a DragSource on the same widget can start a
                // new drag with it.
                End();
                return false;
            default:
                return false;
        }
    }

private:
    void End() {
        source_->removeEventFilter(this);
        source_->unsetCursor();
        deleteLater();
    }

    void Drop(QPoint position) {
        QWidget* window = source_->window();
        const QPoint in_window = source_->mapTo(window, position);
        // Finds the innermost visible child at the point, or null outside the window or on its
        // bare surface.
        QWidget* target = window->rect().contains(in_window) ? window->childAt(in_window) : nullptr;
        // The local copy keeps the handler alive if it deletes the source, and this object with
        // it.
        const DropHandler on_drop = std::move(on_drop_);
        if (target && target->isEnabled()) on_drop(*target, target->mapFrom(window, in_window));
    }

    QWidget* source_;
    DropHandler on_drop_;
};

class DragSource : public QObject {
public:
    DragSource(QWidget* source, QImage picture, DropHandler on_drop)
        : QObject(source), source_(source), picture_(std::move(picture)), on_drop_(std::move(on_drop)) {
        source->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // The second of two quick presses arrives as a double click and must start a drag as well.
        const bool is_press =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (!is_press || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        // The handler is copied, since the same source can start many drags.
        if (source_->isEnabled()) StartDrag(source_, picture_, on_drop_);
        return true;
    }

private:
    QWidget* source_;
    QImage picture_;
    DropHandler on_drop_;
};

}  // namespace

void StartDrag(QWidget* source, const QImage& picture, DropHandler on_drop) {
    new Drag(source, picture, std::move(on_drop));
}

void MakeDragSource(QWidget* source, const QImage& picture, DropHandler on_drop) {
    new DragSource(source, picture, std::move(on_drop));
}

}  // namespace telvo
