#pragma once

#include <functional>
#include <optional>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include "support/temp_folder.h"

namespace telvo {

/// Asks until the answer is yes. Throws, naming `what`, after far longer than a busy machine needs.
void WaitFor(const char* what, const std::function<bool()>& condition);

/// Runs a command to its end and returns what it printed. Throws when it fails.
QString RunProgram(const QString& program, const QStringList& arguments);

/// An X display of its own with a window manager, and on it the real program in a fresh program folder,
/// set up with the sample image the way `./run` does it.
class VirtualDesktop {
public:
    /// Whether the tools for it are installed.
    static bool IsAvailable();

    VirtualDesktop();
    ~VirtualDesktop();

    /// A file of the program folder.
    QString Path(const QString& name) const { return folder_.Path(name); }

    /// With a limit, the system lets the editor make no file larger than that many bytes.
    QProcess& StartEditor(std::optional<qint64> file_size_limit = {});
    /// Waits until the room view at the top left corner of the screen shows a room.
    void WaitForRoom() const;
    /// Waits until the editor has ended and its window is gone, and returns its exit code.
    int WaitForEnd();

    /// Runs xdotool, whose commands may follow each other: "mousemove 10 20 click 1".
    QString Input(const QString& commands) const;
    /// Runs another X client, such as setxkbmap, on this display.
    QString Run(const QString& program, const QStringList& arguments) const;
    /// The display's name, for X clients that are run otherwise.
    const QString& Display() const { return display_; }
    /// What a part of the screen shows now.
    QImage Picture(QRect area) const;

private:
    void Launch(
        QProcess& process, const QString& program, const QStringList& arguments,
        std::function<void()> in_child = [] {}) const;
    void StartDisplay();
    bool ShowsRoom() const;

    TempFolder folder_;
    QString display_;
    QProcess server_;
    QProcess window_manager_;
    QProcess editor_;
    QFile frame_buffer_;
    QImage screen_;  ///< Its pixels are the server's own.
};

}  // namespace telvo
