/*
 * Finds its way through windows by inspecting their widgets at run time. Work picks a little used
 * control with NextControl, and Use acts on it inside Do, which watches for new windows and hands
 * them to WorkAndClose. For dialogs that calls Work again, so the nesting of calls follows the
 * nesting of windows. `busy_` is the stack of that nesting and tells new windows from those
 * already being worked. `uses_` lasts as long as the Monkey, so later visits turn to controls
 * neglected earlier.
 */
#include "shell/damage/monkey.h"

#include <algorithm>
#include <map>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/driver.h"

namespace telvo {
namespace {

constexpr int kStepsInInnerWindow = 8;

constexpr Qt::Key kMonkeyKeys[] = {
    Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Delete, Qt::Key_PageUp,
    Qt::Key_Equal, Qt::Key_7,     Qt::Key_A,  Qt::Key_C,    Qt::Key_D,      Qt::Key_H,      Qt::Key_L,
    Qt::Key_M,     Qt::Key_V,     Qt::Key_Z,  Qt::Key_F1,   Qt::Key_F2,     Qt::Key_F3,     Qt::Key_F6};

/// Each kind gets its turn, so that a hundred boxes do not drown out five buttons.
enum class ControlKind { None, Command, Switch, List, Bar, Box, Picture };

template <typename Control>
bool Is(const QObject& object) {
    return qobject_cast<const Control*>(&object) != nullptr;
}

ControlKind KindOf(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return Is<QPushButton>(widget) || !button->isCheckable() ? ControlKind::Command : ControlKind::Switch;
    }
    if (const auto* list = qobject_cast<const QAbstractItemView*>(&widget)) {
        // The folders of the machine are not the test's to roam in.
        return Is<QFileSystemModel>(*list->model()) ? ControlKind::None : ControlKind::List;
    }
    if (Is<QComboBox>(widget)) return ControlKind::List;
    if (Is<QAbstractSlider>(widget)) return ControlKind::Bar;
    if (Is<QLineEdit>(widget) || Is<QPlainTextEdit>(widget)) return ControlKind::Box;
    const bool is_caption = !widget.property("text").toString().isEmpty();
    // Qt gives internal parts names that start with `qt_`, such as the viewport of a scroll area.
    const bool is_ours = !widget.objectName().isEmpty() && !widget.objectName().startsWith("qt_");
    const bool is_picture = is_ours && !widget.layout() && !is_caption;
    return is_picture ? ControlKind::Picture : ControlKind::None;
}

// Joins the names from the outermost parent down, as in `Window/Frame/Button`, and skips nameless
// parents. Equal names in differently named windows are thus counted apart in `uses_`.
QString NameOf(const QObject& control) {
    QString name = control.objectName();
    for (const QObject* above = control.parent(); above; above = above->parent()) {
        if (!above->objectName().isEmpty()) name.prepend(above->objectName() + "/");
    }
    return name;
}

bool IsCommand(const QAction* item) {
    return item->isVisible() && item->isEnabled() && !item->isSeparator() && !item->menu();
}

}  // namespace

void Monkey::Visit(const std::function<void()>& open, int steps) {
    // With 6 steps and a window that closes after 2, Do returns 2 and `open` runs again for the
    // other 4. If no window appears, `spent` is 0 and the loop ends.
    for (int spent = 1; spent > 0 && steps > 0; steps -= spent) spent = Do(open, steps);
}

int Monkey::Work(QWidget& panel, int steps) {
    for (; steps > 0 && panel.isVisible(); --steps) {
        QObject* control = NextControl(panel);
        // Having nothing to use counts as all steps spent, or Visit would open the window again
        // for the rest.
        if (!control) return 0;
        SCOPED_TRACE(NameOf(*control).toStdString());
        Do([&] { Use(*control); }, kStepsInInnerWindow);
    }
    return steps;
}

int Monkey::Do(const std::function<void()>& action, int steps) {
    int spent = 0;
    const auto work_new_window = [&] {
        if (QWidget* window = NewWindow()) spent += WorkAndClose(*window, steps);
    };
    // A modal window keeps `action` from returning, and can only be reached from its own event loop.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, work_new_window);
    watch.start(0);
    // Caught here, so that the windows further out are still closed.
    EXPECT_NO_THROW(action());
    watch.stop();
    // Looks once more for a window that was shown without a loop of its own, for which `action`
    // did not wait.
    work_new_window();
    QApplication::processEvents();
    return spent;
}

QWidget* Monkey::NewWindow() const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The main window is in `busy_` from the constructor on, so it is never taken for a new
        // one.
        if (window->isVisible() && window->windowType() != Qt::ToolTip &&
            std::find(busy_.begin(), busy_.end(), window) == busy_.end()) {
            return window;
        }
    }
    return nullptr;
}

int Monkey::WorkAndClose(QWidget& window, int steps) {
    // It must outlast the gesture that closes it.
    const bool deletes_itself = window.testAttribute(Qt::WA_DeleteOnClose);
    // Closing would otherwise delete the window while Work and the lines below still use it. It is
    // deleted by hand at the end instead.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    busy_.push_back(&window);
    windows_seen_ << window.objectName();
    int left = 0;
    if (auto* menu = qobject_cast<QMenu*>(&window)) {
        UsePopUp(*menu);
    } else if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        QApplication::processEvents();
        OnWindow();
        left = Work(window, steps);
        // Closing may raise a question, which Do works like any other window. If the dialog stays
        // open even so, done() ends it, so that its modal loop can return.
        if (window.isVisible()) Do([&] { window.close(); }, kStepsInInnerWindow);
        if (window.isVisible()) dialog->done(QDialog::Rejected);
    } else {
        window.close();
    }
    busy_.pop_back();
    if (deletes_itself) delete &window;
    // Menus and plain windows leave `left` at 0 and so count as all steps.
    return steps - left;
}

QObject* Monkey::NextControl(const QWidget& panel) {
    std::map<ControlKind, std::vector<QObject*>> controls;
    for (QWidget* widget : panel.findChildren<QWidget*>()) {
        // Dialogs that have the panel as parent are among its children too, but their widgets
        // belong to another window.
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != panel.window()) continue;
        if (Is<QMenuBar>(*widget)) {
            for (QAction* item : panel.findChildren<QAction*>()) {
                if (IsCommand(item)) controls[ControlKind::Command].push_back(item);
            }
        } else if (const ControlKind kind = KindOf(*widget); kind != ControlKind::None) {
            controls[kind].push_back(widget);
        }
    }
    if (controls.empty()) return nullptr;

    // With commands, lists and boxes present, a command is taken with a chance of 1/4 + 3/4 * 1/3
    // = 1/2.
    const bool takes_command = controls.contains(ControlKind::Command) && dice_.OneIn(4);
    auto choice = takes_command ? controls[ControlKind::Command] : dice_.Among(controls).second;
    // min() returns the first of equals, so a random start keeps ties from going to the same
    // control each time.
    std::rotate(choice.begin(), choice.begin() + dice_.Below(std::ssize(choice)), choice.end());
    QObject* least_used =
        std::ranges::min(choice, {}, [&](QObject* one) { return uses_.value(NameOf(*one)); });
    ++uses_[NameOf(*least_used)];
    return least_used;
}

void Monkey::Use(QObject& control) {
    if (auto* item = qobject_cast<QAction*>(&control)) return item->trigger();
    auto& widget = static_cast<QWidget&>(control);
    if (widget.focusPolicy() != Qt::NoFocus) widget.setFocus();

    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->click();
    } else if (auto* bar = qobject_cast<QAbstractSlider*>(&widget)) {
        bar->setSliderPosition(ValueBetween(bar->minimum(), bar->maximum()));
    } else if (auto* drop_down = qobject_cast<QComboBox*>(&widget)) {
        if (drop_down->count() == 0) return;
        const int index = ValueBetween(0, drop_down->count() - 1);
        drop_down->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user.
        emit drop_down->activated(index);
    } else if (auto* list = qobject_cast<QAbstractItemView*>(&widget)) {
        const int row = ValueBetween(0, list->model()->rowCount(list->rootIndex()) - 1);
        list->scrollTo(list->model()->index(row, 0, list->rootIndex()));
        UseMouseAndKeys(*list->viewport());
    } else if (KindOf(widget) == ControlKind::Box) {
        QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&widget, Qt::Key_Delete);
        QTest::keyClicks(&widget, dice_.Among({"", "0", "1", "7F", "8000", "9999", "FFFFFF"}));
    } else {
        UseMouseAndKeys(widget);
    }
}

void Monkey::UsePopUp(QMenu& menu) {
    QList<QAction*> items = menu.actions();
    items.removeIf([](const QAction* item) { return !IsCommand(item); });
    menu.close();
    if (!items.isEmpty()) Do([&] { dice_.Among(items)->trigger(); }, kStepsInInnerWindow);
}

void Monkey::UseMouseAndKeys(QWidget& picture) {
    const QPoint spot = SpotOn(picture);
    const Mouse mouse{
        dice_.Among({Qt::LeftButton, Qt::LeftButton, Qt::RightButton}),
        dice_.OneIn(4) ? dice_.Among({Qt::ShiftModifier, Qt::ControlModifier}) : Qt::NoModifier};
    const int gesture = dice_.Below(6);
    if (gesture == 0) return DoubleClick(picture, spot);
    if (gesture == 1) {
        MoveMouse(picture, spot);
        return PressKey(picture, dice_.Among(kMonkeyKeys));
    }
    PressMouse(picture, spot, mouse);
    // A drag may end on another control, where a tool is dropped.
    const QWidget& window = *picture.window();
    const QPoint anywhere = picture.mapFrom(&window, SpotOn(window));
    // `spot` is listed twice, so on average at least half of these gestures are plain clicks.
    ReleaseMouse(picture, dice_.Among({spot, spot, SpotOn(picture), anywhere}), mouse);
}

QPoint Monkey::SpotOn(const QWidget& widget) {
    // In a scrolled area the part out of sight cannot be clicked, so the spot is sought within the
    // bounds of what shows.
    const QRect seen = widget.isWindow() ? widget.rect() : widget.visibleRegion().boundingRect();
    const QPoint spot{ValueBetween(seen.left(), seen.right()), ValueBetween(seen.top(), seen.bottom())};
    // To Qt Test the origin means the centre.
    return spot.isNull() ? QPoint(1, 1) : spot;
}

int Monkey::ValueBetween(int least, int most) {
    // The ends get extra weight: from 0 to 9, each end has a chance of 1/8 + 3/40 = 1/5, and each
    // value between them 3/40. For 0 to -1, the range of an empty list, the result is 0 or -1.
    return dice_.OneIn(4) ? dice_.Among({least, most}) : least + dice_.Below(most - least + 1);
}

}  // namespace telvo
