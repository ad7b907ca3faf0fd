/*
 * Drives widgets as a user would, with mouse and key events, and reads back what they show.
 * Controls are found by object name; Reach also insists that they are visible, and throws
 * otherwise. Mouse helpers all end in Send, which posts to the window and not to the control.
 * WithWindow handles modal windows, whose opening call does not return until they are closed.
 */
#include "support/driver.h"

#include <exception>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace telvo {
namespace {

// The event goes to the native window at the mapped position, so Qt picks the receiver. A widget
// that lies over the control gets the click, as it would on screen.
void Send(QTest::MouseAction action, QWidget& control, QPoint position, Mouse mouse) {
    QWidget* window = control.window();
    QTest::mouseEvent(action, window->windowHandle(), mouse.Button, mouse.Keys,
                      control.mapTo(window, position));
}

/// A control that the user could not reach ends the test.
template <typename Control = QWidget>
Control& Reach(QWidget& window, const QString& name) {
    QApplication::processEvents();
    auto& control = Find<Control>(window, name);
    if (!control.isVisible()) throw std::runtime_error("Not on screen: " + name.toStdString());
    return control;
}

// A combo box keeps its items in a separate view; any other control must be an item view itself,
// or the cast throws.
QAbstractItemView& ItemsOf(QWidget& control) {
    auto* list = qobject_cast<QComboBox*>(&control);
    return list ? *list->view() : dynamic_cast<QAbstractItemView&>(control);
}

QWidget* FrontWindow() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

void Dismiss(QWidget& window) {
    // Calling done() directly ends a running exec() without passing through reject().
    if (auto* dialog = qobject_cast<QDialog*>(&window)) return dialog->done(QDialog::Rejected);
    window.close();
}

}  // namespace

void Show(QWidget& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void MoveMouse(QWidget& control, QPoint position, Qt::KeyboardModifiers keys) {
    Send(QTest::MouseMove, control, position, {Qt::NoButton, keys});
}

// The move comes first so that the control sees the pointer arrive before the button goes down.
void PressMouse(QWidget& control, QPoint position, Mouse mouse) {
    MoveMouse(control, position, mouse.Keys);
    Send(QTest::MousePress, control, position, mouse);
}

void ReleaseMouse(QWidget& control, QPoint position, Mouse mouse) {
    MoveMouse(control, position, mouse.Keys);
    Send(QTest::MouseRelease, control, position, mouse);
}

void Click(QWidget& control, QPoint position, Mouse mouse) {
    PressMouse(control, position, mouse);
    Send(QTest::MouseRelease, control, position, mouse);
}

void DoubleClick(QWidget& control, QPoint position) {
    MoveMouse(control, position);
    Send(QTest::MouseDClick, control, position, {});
}

void DragMouse(QWidget& from, QPoint start, QWidget& to, QPoint end, Mouse mouse) {
    PressMouse(from, start, mouse);
    ReleaseMouse(to, end, mouse);
}

void Click(QWidget& window, const QString& name) {
    QWidget& control = Reach(window, name);
    const bool has_mark = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
    // A check box or radio button may react only on its mark and label, so the centre of a wide
    // one could miss.
    Click(control, has_mark ? QPoint(6, control.height() / 2) : control.rect().center());
}

void Type(QWidget& window, const QString& name, const QString& text) {
    QWidget& box = Reach(window, name);
    box.setFocus();
    // Select all and delete, so the new text replaces the old.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    for (const QChar character : text) {
        // Qt's key codes for Latin letters are those of the capitals: 'a' is sent as Key_A with
        // the text "a".
        const Qt::Key key = character == '\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &box, key, QString(character), Qt::NoModifier);
    }
}

void Choose(QWidget& window, const QString& name, int index) {
    QWidget& control = Reach(window, name);
    QAbstractItemView& items = ItemsOf(control);
    const QModelIndex item = items.model()->index(index, 0, items.rootIndex());
    if (!item.isValid() || !control.isEnabled())
        throw std::runtime_error("Cannot choose in " + name.toStdString());
    if (auto* list = qobject_cast<QComboBox*>(&control)) {
        // The list must be open for Return to count as a choice by the user.
        list->showPopup();
        items.setCurrentIndex(item);
        QTest::keyClick(&items, Qt::Key_Return);
    } else {
        // An item can be wider than the view, so the click goes to the middle of its visible part.
        items.scrollTo(item);
        Click(*items.viewport(), items.visualRect(item).intersected(items.viewport()->rect()).center());
    }
}

void Choose(QWidget& window, const QString& name, const QString& item) {
    const QAbstractItemModel& model = *ItemsOf(Find(window, name)).model();
    const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, item, 1, Qt::MatchExactly);
    // Without a match, value(0) is an invalid index with row -1, which the other Choose turns into
    // an exception.
    Choose(window, name, found.value(0).row());
}

void Slide(QWidget& window, const QString& name, int value) {
    auto& slider = Reach<QAbstractSlider>(window, name);
    const Qt::Key more = slider.orientation() == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Down;
    const Qt::Key less = slider.orientation() == Qt::Horizontal ? Qt::Key_Left : Qt::Key_Up;
    // Steps are capped at the distance, so a slider that ignores keys or jumps past the value
    // cannot loop forever. Going from 2 to 5 takes at most three presses.
    for (int steps = std::abs(value - slider.value()); steps > 0 && slider.value() != value; --steps) {
        QTest::keyClick(&slider, slider.value() < value ? more : less);
    }
    EXPECT_EQ(slider.value(), value) << name.toStdString();
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers keys) {
    QTest::keyClick(window.window()->windowHandle(), key, keys);
}

void PressKey(QWidget& window, const SystemKey& key) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Built by hand because the event has to carry a native scan code, which QTest::keyClick
        // does not take.
        QKeyEvent event(type, key.Key, key.Keys, key.Code, 0, 0, key.Text);
        QApplication::sendEvent(window.window()->windowHandle(), &event);
    }
}

QString TextOf(const QWidget& window, const QString& name) {
    // Uses Find and not Reach, so the text of a hidden control can be read too.
    const QWidget& control = Find(window, name);
    if (const auto* list = qobject_cast<const QAbstractItemView*>(&control)) {
        return list->currentIndex().data().toString();
    }
    // The first property that the control has decides, so a combo box answers with its current
    // text.
    for (const char* property : {"currentText", "plainText", "text", "title"}) {
        if (const QVariant text = control.property(property); text.isValid()) return text.toString();
    }
    throw std::runtime_error("Shows no text: " + name.toStdString());
}

bool IsChecked(const QWidget& window, const QString& name) {
    return Find<QObject>(window, name).property("checked").toBool();
}

void WithWindow(const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget&)>& use) {
    // Remembered so that a menu or dialog that is already open is not taken for the new window.
    const QWidget* front_before = FrontWindow();
    QString shown;
    std::exception_ptr failure;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // `use` may close and delete the window; the QPointer then turns null and the dismissal
        // below is skipped.
        const QPointer<QWidget> window = FrontWindow();
        if (!window || window == front_before) return;
        // Stopped before `use` runs, as event loops inside it would fire the timer again.
        watch.stop();
        shown = window->objectName();
        try {
            QApplication::processEvents();
            if (shown == name) use(*window);
        } catch (...) {
            // An exception must not pass through Qt's event loop, so it is kept and thrown again
            // once open() has returned.
            failure = std::current_exception();
        }
        // A window with the wrong name is dismissed as well, or open() would never return.
        if (window && window->isVisible()) Dismiss(*window);
    });
    // The zero timer also fires inside the modal window's own event loop, which is how `use` gets
    // to run while open() is still waiting.
    watch.start(0);
    open();
    // Gives the timer a turn when open() returned at once. If no window came, `shown` stays empty
    // and the check fails.
    QApplication::processEvents();
    if (failure) std::rethrow_exception(failure);
    EXPECT_EQ(shown, name);
}

}  // namespace telvo
