#pragma once

#include <functional>
#include <utility>

#include <QPointer>
#include <QWidget>

#include "document/document.h"
#include "editing/level_editor.h"
#include "shell/connect_command.h"
#include "shell/menus.h"

namespace telvo {

class TestingCover;

/// The main window. It holds the parts and lays them out; what its menus do is in `shell/commands/`.
class Telvo : public QWidget {
public:
    /// The document has an image open.
    explicit Telvo(Document& document);

    /// Shows the window, and opens the first room as soon as events are handled.
    void Start();

    Document& Doc() const { return document_; }
    LevelEditor& Editor() { return editor_; }
    const Menus& Menu() const { return menus_; }

    /// Makes a menu item run a command, and show the `Error` that stops it.
    void Bind(const QString& item, std::function<void()> command) { menus_.Bind(item, std::move(command)); }

    /// The same for a signal. The command takes all of the signal's arguments, or none.
    template <typename Sender, typename Signal, typename Command>
    void On(const Sender* sender, Signal signal, Command command) {
        ConnectCommand(sender, signal, this, document_.User(), std::move(command));
    }

    /// Runs an editor window over this one until it is closed.
    template <typename Window, typename... Arguments>
    int Open(Arguments&&... arguments) {
        return Window(document_, std::forward<Arguments>(arguments)..., this).exec();
    }

    /// Makes a menu item open an editor window.
    template <typename Window>
    void BindWindow(const QString& item) {
        Bind(item, [this] { Open<Window>(); });
    }

    /// Shows the room view with the panel below it. Every load of a room does this.
    void ShowLevelEditor();
    /// Gives their place to another child of this window until then. Save Room is disabled meanwhile.
    void ShowInPlaceOfLevelEditor(QWidget* panel);
    bool ShowsLevelEditor() const { return !other_view_; }

    /// Covers the window and disables its menus until it is clicked.
    void CoverTELVO();
    /// Lays the window out in the size that the preferences name.
    void ArrangeEditor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* MakeSidePanel();
    void ShowPanels();
    void EnableEditor();
    void HandleWindowKey(const QKeyEvent& key);

    Document& document_;
    Menus menus_;
    QWidget* title_strip_;
    LevelEditor editor_;
    QWidget* side_panel_;
    TestingCover* cover_;
    QPointer<QWidget> other_view_;
};

}  // namespace telvo
