/*
 * Builds the frameless main window out of the title strip, the room editor, the side panel and the
 * testing cover, and keeps them in step with the document. Document signals and the other commands
 * end in `ShowPanels`, which decides what is visible and where, and `EnableEditor`, which decides
 * what can be used. Both work everything out anew from the current state, so either may be called
 * again at no cost. `other_view_` is the shared switch: while it is set, its panel stands where
 * the room editor was. F1 to F6 and Print Screen are taken at the platform window, whatever has
 * the focus.
 */
#include "shell/telvo.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "shell/commands/commands.h"
#include "shell/editor_layout.h"
#include "shell/navigation.h"
#include "shell/state_page.h"
#include "shell/testing_cover.h"
#include "shell/title_strip.h"
#include "widgets/layouts.h"
#include "widgets/paged_panel.h"

namespace telvo {
namespace {

// The status line gives the window's size in these units: a width of 800 pixels is shown as X =
// 12000.
constexpr int kTwipsPerPixel = 15;
constexpr int kTabHeight = 17;
constexpr int kPageHeight = 300;
constexpr int kSpacing = 2;
/// Where the pointer of the room view's picture points.
constexpr QPoint kRoomCursorTip(13, 6);

/// What F1 to F6 do.
constexpr const char* kFunctionKeyItems[] = {"mnuLayer1",  "mnuLayer2",  "mnuGrid",
                                             "mnuViewPLM", "mnuEnemies", "mnuShowAll"};

// `HandleWindowKey` finds the item of a function key by its distance from F1, so the range here
// must match the length of `kFunctionKeyItems`.
bool IsWindowKey(int key) {
    return key == Qt::Key_Print || (key >= Qt::Key_F1 && key <= Qt::Key_F6);
}

}  // namespace

// Members are initialised in the order of their declaration, and that order matters: the title
// strip takes `menus_`, and `MakeSidePanel` takes pages out of `editor_`.
Telvo::Telvo(Document& document)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      document_(document),
      menus_(document, *this),
      title_strip_(new TitleStrip(document, menus_, this)),
      editor_(document, this),
      side_panel_(MakeSidePanel()),
      cover_(new TestingCover(this)) {
    setObjectName("Telvo");
    setWindowTitle("TELVO");
    // Otherwise a list would start with the keys, and a stray one would open another room.
    setFocus();
    addAction(&menus_.Item("mnuSaveRoom"));
    menus_.Item("mnuIPSPatcher_0").setEnabled(false);
    ConnectCommands(*this);
    // Set around the room view, so that the view falls back to it after a pointer of its own.
    editor_.FakeFrame1()
        ->findChild<QWidget*>("Picture2")
        ->parentWidget()
        ->setCursor(QCursor(QPixmap(":/ui/room_cursor.png"), kRoomCursorTip.x(), kRoomCursorTip.y()));

    // A loaded room takes its place back from any other view, while a changed view option only
    // shows or hides panels.
    connect(&document, &Document::RoomLoaded, this, &Telvo::ShowLevelEditor);
    connect(&document, &Document::ViewChanged, this, &Telvo::ShowPanels);
    connect(&document, &Document::RomOpened, this, &Telvo::EnableEditor);
    connect(cover_, &TestingCover::Lifted, this, &Telvo::EnableEditor);
    ShowLevelEditor();

    // The platform's window sees each key before the control that has the focus.
    create();
    // `windowHandle()` is null until `create()` has made the native window.
    windowHandle()->installEventFilter(this);
}

void Telvo::Start() {
    ArrangeEditor();
    show();
    // The zero timer fires once the event loop runs, so the window is already shown when the first
    // room is loaded.
    QTimer::singleShot(0, this,
                       [this] { RunCommand(document_.User(), [this] { OpenFirstRoom(document_); }); });
}

// Runs inside the constructor's initialiser list, so it may use `document_` and `editor_` but not
// `side_panel_` or `cover_`.
QWidget* Telvo::MakeSidePanel() {
    auto* pages = new PagedPanel("Option1");
    const auto add_page = [&](const QString& caption, QWidget* page) {
        pages->AddPage(caption, page)->setFixedHeight(kTabHeight);
    };
    add_page("ClipBoard", editor_.ClipboardPage());
    add_page("BTS", editor_.BTSPage());
    add_page("Other", new StatePage(document_));
    pages->layout()->setSpacing(kSpacing);
    // A fixed height of 17 + 2 + 300 = 319 keeps the type selector below in place whichever page
    // is open.
    pages->setFixedHeight(kTabHeight + kSpacing + kPageHeight);

    QWidget* panel = Panel(Column({pages, editor_.TypeSelector(), Stretch()}), "FakeFrame2");
    panel->layout()->setSpacing(kSpacing);
    panel->setParent(this);
    return panel;
}

void Telvo::ArrangeEditor() {
    const QRect desktop = screen()->availableGeometry();
    const EditorLayout places = LayoutOfEditorSize(document_.Preferences().EditorSize, desktop.size());
    editor_.SetVisibleSize(places.VisibleRoom);
    editor_.FakeFrame1()->move(places.RoomPanel.topLeft());
    // Both pictures get the same place, since `ShowPanels` never shows more than one of them.
    editor_.Picture1()->move(places.TilePanel.topLeft());
    editor_.Picture3()->move(places.TilePanel.topLeft());
    side_panel_->setGeometry(places.SidePanel);
    // Comes after the moves, because another view takes its geometry from `FakeFrame1`.
    ShowPanels();

    // A window that is maximized and is to stay so is left alone. In the other cases it goes back
    // to normal first, so that the geometry set next is that of the normal window.
    if (places.Maximized && isMaximized()) return;
    setWindowState(Qt::WindowNoState);
    setGeometry({desktop.topLeft(), places.Window});
    if (places.Maximized) setWindowState(Qt::WindowMaximized);
}

void Telvo::ShowLevelEditor() {
    ShowInPlaceOfLevelEditor(nullptr);
}

void Telvo::ShowInPlaceOfLevelEditor(QWidget* panel) {
    // The same panel may be passed again without being hidden in between. The old one is only
    // hidden, not deleted, and `other_view_` turns null by itself if its panel is destroyed.
    if (other_view_ && other_view_ != panel) other_view_->hide();
    other_view_ = panel;
    ShowPanels();
    EnableEditor();
}

void Telvo::ShowPanels() {
    const bool scroll_editor = document_.View().ScrollEditor;
    editor_.FakeFrame1()->setVisible(ShowsLevelEditor());
    editor_.Picture1()->setVisible(ShowsLevelEditor() && !scroll_editor);
    editor_.Picture3()->setVisible(ShowsLevelEditor() && scroll_editor);
    if (!other_view_) return;
    const QRect room = editor_.FakeFrame1()->geometry();
    // Covers the room panel and, below it, the height of the editor's lower panel.
    other_view_->setGeometry(room.adjusted(0, 0, 0, LevelEditor::kLowerPanelSize.height()));
    other_view_->show();
}

void Telvo::CoverTELVO() {
    cover_->show();
    cover_->raise();
    // Left with the keys, the room view would start another emulator for each repeat of Enter.
    cover_->setFocus();
    // Comes after `show()`, since `EnableEditor` asks the cover whether it is hidden.
    EnableEditor();
}

void Telvo::EnableEditor() {
    // A room Id of 0 stands for no room.
    const bool has_room = document_.CurrentRoom().Id != 0;
    // `isHidden()` tells whether the cover itself was hidden. `isVisible()` would not do in its
    // place: it is also false while the main window has yet to be shown, as in the constructor.
    const bool uncovered = cover_->isHidden();
    for (QWidget* panel : {editor_.FakeFrame1(), editor_.Picture1(), editor_.Picture3(), side_panel_}) {
        panel->setEnabled(has_room);
    }
    for (const char* name : {"mnuSpecial", "mnuPreferences", "mnuOffscreenEnemies", "mnuOffscreenPLM"}) {
        menus_.Item(name).setEnabled(has_room);
    }
    for (const char* name : {"mnuFile", "mnuHelp"}) menus_.Item(name).setEnabled(uncovered);
    for (const char* name : {"mnuEdit", "mnuPreferencesView", "mnuTools"}) {
        menus_.Item(name).setEnabled(has_room && uncovered);
    }
    // Saving needs the level editor in view as well, so each change of `other_view_` has to be
    // followed by this method.
    menus_.Item("mnuSaveRoom").setEnabled(has_room && uncovered && ShowsLevelEditor());
    menus_.Item("mnuRoomVarData").setEnabled(document_.Features().HasRoomVar);
}

// Returning true keeps the key from the focused control. The press is swallowed too, although only
// the release acts; otherwise the control would see half a keystroke.
bool Telvo::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // An open menu or other popup keeps these keys for itself.
    if (!IsWindowKey(key.key()) || QApplication::activePopupWidget()) return false;
    // A key held down sends repeated releases marked as auto-repeat. Skipping them makes one
    // keystroke run its item once.
    if (key.type() == QEvent::KeyRelease && !key.isAutoRepeat()) HandleWindowKey(key);
    return true;
}

void Telvo::HandleWindowKey(const QKeyEvent& key) {
    // F3 is 2 past F1 and so triggers "mnuGrid". `IsWindowKey` has let through nothing but F1 to
    // F6 and Print, so the index stays within 0 to 5.
    if (key.key() != Qt::Key_Print) return menus_.Item(kFunctionKeyItems[key.key() - Qt::Key_F1]).trigger();

    // Print Screen alone is the desktop's own key.
    const bool modified = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const Room& room = document_.CurrentRoom();
    // There is no picture to save without a room, or in layer 2 mode when the level has no layer
    // 2.
    const bool shows_nothing = room.Id == 0 || (document_.View().Layer2Mode() && !room.Level.HasLayer2());
    if (modified && !shows_nothing) menus_.Item("mnuLevelToBitmap_0").trigger();
}

void Telvo::resizeEvent(QResizeEvent*) {
    title_strip_->resize(width(), kTitleStripHeight);
    // The cover spans the whole window, title strip included, so it has to follow each resize even
    // while hidden.
    cover_->resize(size());
    document_.ShowStatus(
        QString("X = %1   Y = %2").arg(width() * kTwipsPerPixel).arg(height() * kTwipsPerPixel));
}

void Telvo::closeEvent(QCloseEvent*) {
    // Works on a copy of the preferences, in which only the tile size and the last room are
    // replaced before saving.
    Settings settings = document_.Preferences();
    settings.View.TileSize = editor_.ChosenTileSize();
    settings.MostRecentRoom = document_.CurrentRoom().Id;
    RunCommand(document_.User(), [&] { document_.StoredSettings().SaveSettings(settings); });
    document_.RemoveWorkFile();
    // By default Qt ends the application when its last visible window closes, so a tool window
    // left open would keep it running.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this) window->hide();
    }
}

}  // namespace telvo
