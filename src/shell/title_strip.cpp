/*
 * Draws the strip at the top of the main window and lets the user move, minimize and close the
 * window with it. The constructor places its children at fixed positions, except for the task
 * buttons, which follow the right edge on each resize. Dragging runs from press through move to
 * release, with `grab_point_` set only in between.
 */
#include "shell/title_strip.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>

#include "shell/back_button.h"
#include "shell/editor_layout.h"
#include "shell/favorites_button.h"
#include "shell/menu_label.h"
#include "shell/room_list.h"
#include "shell/state_chooser.h"
#include "shell/status_caption.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr int kHeartLeft = 357;
constexpr int kBackLeft = 393;
constexpr QPoint kStateListPlace(433, 5);
constexpr QPoint kRoomListPlace(622, 5);
constexpr int kMenuBarTop = 16;

/// A black button with a white glyph.
class TaskButton : public QAbstractButton {
public:
    // The index only goes into the object name; the glyph picks the two pictures, one for each
    // state of the button.
    TaskButton(int index, const QString& glyph)
        : up_(":/ui/task_" + glyph + ".png"), down_(":/ui/task_" + glyph + "_pressed.png") {
        setObjectName(ElementName("TaskCommand1", index));
        setFixedSize(18, 18);
        // A click on the button leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.drawPixmap(2, 2, isDown() ? down_ : up_);
    }

private:
    QPixmap up_;
    QPixmap down_;
};

QWidget* TightPanel(QLayout* contents, QWidget* parent) {
    contents->setSpacing(0);
    // Ties the panel's size to its contents, so it cannot be stretched.
    contents->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* panel = Panel(contents);
    panel->setParent(parent);
    // Gives the panel its real size at once, since `resizeEvent` reckons with its width.
    panel->adjustSize();
    return panel;
}

}  // namespace

TitleStrip::TitleStrip(Document& document, const Menus& menus, QWidget* parent) : QWidget(parent) {
    setObjectName("BrowserBar1");
    setFixedHeight(kTitleStripHeight);

    auto* caption = new StatusCaption(kHeartLeft, this);
    connect(&document, &Document::StatusChanged, caption, &StatusCaption::ShowText);
    AddMenuBar(menus);
    (new FavoritesButton(document, this))->move(kHeartLeft, 0);
    (new BackButton(document, this))->move(kBackLeft, 0);
    (new StateChooser(document, this))->move(kStateListPlace);
    (new RoomList(document, this))->move(kRoomListPlace);
    AddTaskButtons();
}

void TitleStrip::AddMenuBar(const Menus& menus) {
    LayoutItems labels;
    for (const char* name : kMenuBar) {
        // The size is read before the label is added, so the names count from 0.
        labels.push_back(new MenuLabel(ElementName("MenuLabel", int(labels.size())), menus.Menu(name)));
    }
    TightPanel(Row(labels), this)->move(1, kMenuBarTop);
}

void TitleStrip::AddTaskButtons() {
    auto* minimize = new TaskButton(0, "minimize");
    auto* close = new TaskButton(2, "close");
    // `window()` is looked up here and now, so the strip must already have its parent inside the
    // main window.
    connect(minimize, &QAbstractButton::clicked, window(), &QWidget::showMinimized);
    connect(close, &QAbstractButton::clicked, window(), &QWidget::close);
    // The one in the middle does nothing: the window's size is chosen in the View menu.
    task_buttons_ = TightPanel(Row({minimize, new TaskButton(1, "maximize"), close}), this);
}

void TitleStrip::paintEvent(QPaintEvent*) {
    QPainter(this).drawTiledPixmap(rect(), QPixmap(":/ui/title_strip.png"));
}

void TitleStrip::resizeEvent(QResizeEvent*) {
    // Right-aligned: a strip 1000 wide with buttons 54 wide puts them at 946.
    task_buttons_->move(width() - task_buttons_->width(), 0);
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
    // Kept relative to the window, not to the strip, because it is the window that
    // `mouseMoveEvent` places.
    if (event->button() == Qt::LeftButton) grab_point_ = mapTo(window(), event->pos());
}

void TitleStrip::mouseMoveEvent(QMouseEvent* event) {
    if (grab_point_ && (event->buttons() & Qt::LeftButton) && !window()->isMaximized()) {
        // With a grab point of (200, 5) and the mouse at (500, 305) on the screen, the window goes
        // to (300, 300). A maximized window stays put.
        window()->move(event->globalPosition().toPoint() - *grab_point_);
    }
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) grab_point_.reset();
}

}  // namespace telvo
