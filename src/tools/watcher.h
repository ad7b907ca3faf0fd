#pragma once

#include <cstdint>

#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "base/prompter.h"
#include "widgets/hex_box.h"

namespace telvo {

/// A small window above all others that watches one byte of a file. When something else changes the byte,
/// it says so and offers to put the old value back. `telvo --watch FILE` shows it in place of the editor.
class Watcher : public QWidget {
public:
    Watcher(QString watched_file, Prompter& user);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeHelpArea();
    void GrabOriginalValue();
    void PollWatchedByte();
    void Stop();

    QString watched_file_;
    Prompter& user_;
    /// The value grabbed, or the last one that the user accepted.
    std::uint8_t original_value_ = 0;
    HexBox* address_;
    QPushButton* help_;
    QTimer timer_;
};

}  // namespace telvo
