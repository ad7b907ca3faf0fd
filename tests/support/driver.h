#pragma once

#include <functional>
#include <stdexcept>

#include <QWidget>

#include "support/printers.h"

// Works windows as a user does. Mouse events enter at the window, so they reach a control only if it
// really is what lies at that spot.

namespace telvo {

/// A control by its name. The test ends here when there is none.
template <typename Control = QWidget>
Control& Find(const QObject& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control) throw std::runtime_error("No such control: " + name.toStdString());
    return *control;
}

/// Shows a window and waits until it takes input.
void Show(QWidget& window);

struct Mouse {
    Qt::MouseButton Button = Qt::LeftButton;
    Qt::KeyboardModifiers Keys;
};

/// Positions are in the control's pixels. A press and a release move there first.
void MoveMouse(QWidget& control, QPoint position, Qt::KeyboardModifiers keys = {});
void PressMouse(QWidget& control, QPoint position, Mouse mouse = {});
void ReleaseMouse(QWidget& control, QPoint position, Mouse mouse = {});
void Click(QWidget& control, QPoint position, Mouse mouse = {});
void DoubleClick(QWidget& control, QPoint position);
void DragMouse(QWidget& from, QPoint start, QWidget& to, QPoint end, Mouse mouse = {});

/// Clicks a button, a check box or whatever else has that name.
void Click(QWidget& window, const QString& name);
/// Replaces the text of a box by typing.
void Type(QWidget& window, const QString& name, const QString& text);
/// Picks an item of a drop-down list or of a list.
void Choose(QWidget& window, const QString& name, int index);
void Choose(QWidget& window, const QString& name, const QString& item);
/// Moves a scroll bar or a slider to a value with the keys.
void Slide(QWidget& window, const QString& name, int value);
/// Presses and releases a key at whichever control of the window has the focus.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers keys = {});

/// A key as the system reports it: what the layout makes of it, and the system's own code of the key on
/// the keyboard, which the layout does not change.
struct SystemKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Keys;
    quint32 Code;
    QString Text;
};
void PressKey(QWidget& window, const SystemKey& key);

/// What a label, button, box or list shows.
QString TextOf(const QWidget& window, const QString& name);
bool IsChecked(const QWidget& window, const QString& name);

/// Runs `open`, which must show the modal window or the pop-up menu of that name, and then `use` on it.
/// A window that `use` leaves open is closed.
void WithWindow(const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget&)>& use);

}  // namespace telvo
