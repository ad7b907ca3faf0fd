#include "widgets/stay_on_top.h"

#include <QEvent>
#include <QWindow>

namespace telvo {
namespace {

class GiveWayToModalWindows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool is_blocked = event->type() == QEvent::WindowBlocked;
        if (!is_blocked && event->type() != QEvent::WindowUnblocked) return false;
        // Changing the widget's own flag would hide it.
        if (QWindow* window = static_cast<QWidget*>(watched)->windowHandle()) {
            window->setFlag(Qt::WindowStaysOnTopHint, !is_blocked);
        }
        return false;
    }
};

}  // namespace

void StayOnTop(QWidget& window) {
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    window.installEventFilter(new GiveWayToModalWindows(&window));
}

}  // namespace telvo
