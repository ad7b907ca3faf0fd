#pragma once

#include <functional>
#include <memory>

#include <QAction>

#include "shell/telvo.h"
#include "support/driver.h"
#include "support/workbench.h"

namespace telvo {

/// The fixture of tests that work the main window. It starts on the first room of the sample image.
///
///     WithMenuWindow("mnuRoomProperties", "RoomHeader1", [](QWidget& dialog) { ... });
class ShellTest : public EditorTest {
protected:
    void SetUp() override { StartWindow(); }

    Telvo& Window() { return *window_; }
    /// Shows a new main window and lets it open its first room.
    void StartWindow();
    /// Closes the window, runs `meanwhile`, and starts again from the settings file.
    void StartAgain(const std::function<void()>& meanwhile = [] {});

    QAction& Item(const QString& name) { return Window().Menu().Item(name); }
    /// Clicks the way from the menu bar down to an item. One that the user could not reach ends the test.
    void ClickMenu(const QString& item);
    /// Clicks an item of the pop-up menu that is open.
    void ClickPopUp(const QString& item);
    /// Clicks an item, which must open the modal window of that name, and runs `use` on that.
    void WithMenuWindow(
        const QString& item, const QString& window,
        const std::function<void(QWidget&)>& use = [](QWidget&) {});

    void ChooseRoom(RoomId room) { Choose(Window(), "mdbCombo", RoomIdText(room)); }
    QString Status() { return TextOf(Window(), "TELVOCaption"); }

private:
    /// Returns the menu that holds the item, open.
    QMenu& OpenMenuOf(QAction& item);

    std::unique_ptr<Telvo> window_;
};

}  // namespace telvo
