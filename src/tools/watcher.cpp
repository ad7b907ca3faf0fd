/*
 * Watches one byte of a file by reading it again on a timer. Grabbing stores the byte at the typed
 * address and starts the timer. Each tick compares the file with the stored value, and a
 * difference stops the timer and asks the user, who has the old byte written back or lets the new
 * one become the value to compare with. A change of the address stops the watch, because the
 * stored value belongs to the address it was read from.
 */
#include "tools/watcher.h"

#include <optional>
#include <utility>

#include <QEvent>
#include <QFile>

#include "base/error.h"
#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "widgets/stay_on_top.h"

namespace telvo {
namespace {

constexpr int kPollMilliseconds = 10;
constexpr QSize kHelpAreaSize(41, 49);

constexpr char kHelp[] =
    "Ever had a ROM get corrupted at a specific location that you know for a fact you didn't edit? Then, of "
    "course, your ROM is screwed over beyond belief. No matter how well you back up, it keeps happening.\n\n"
    "Watcher can 'watch' this location for you. When the value at that location changes, you'll be notified "
    "(hopefully giving some clue as to what exactly caused it to change, so you can tell me to fix it.";

/// Nothing when the file cannot be read or ends before the address.
std::optional<std::uint8_t> ReadByte(const QString& path, int address) {
    // Opened anew for each read, so a file that was replaced under the same name is seen too. A
    // seek beyond the end may succeed, but then getChar fails.
    QFile file(path);
    char byte = 0;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(address) || !file.getChar(&byte)) return std::nullopt;
    return std::uint8_t(byte);
}

/// Writes in place, since the program that changed the byte may still have the file open.
void WriteByte(const QString& path, int address, std::uint8_t byte) {
    QFile file(path);
    // ExistingOnly keeps a deleted file from coming back with a single byte written to it.
    // Unbuffered lets putChar itself report a failed write, which a buffer could put off until the
    // file closes.
    const bool opened = file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
    // A write past the end would make the file longer. In a file of 512 bytes, address 511 is the
    // last that passes.
    if (opened && address >= file.size()) throw FileError(path, "The file now ends before the address.");
    if (!opened || !file.seek(address) || !file.putChar(char(byte))) {
        throw FileError(path, "The file cannot be written: " + file.errorString());
    }
}

}  // namespace

Watcher::Watcher(QString watched_file, Prompter& user)
    : QWidget(nullptr, Qt::Tool),
      watched_file_(std::move(watched_file)),
      user_(user),
      address_(new HexBox("Text1", 6)),
      help_(MakeButton("Command2", "?")) {
    setObjectName("Watcher");
    StayOnTop(*this);
    // Qt does not count a tool window as one that keeps the program running.
    setAttribute(Qt::WA_QuitOnClose);

    QLabel* label = MakeLabel("Label1", "Address to watch: ");
    label->setFont(FixedFont(13));
    address_->setFont(FixedFont(16));
    SetBold(address_);
    // Measured after the font and the weight are set, since both change the width of the text.
    address_->setFixedWidth(address_->fontMetrics().horizontalAdvance(address_->text()) + 16);
    QPushButton* grab = MakeButton("Command1", "Grab Original Value");

    setLayout(Row({Column({Row({label, address_}), grab}), MakeHelpArea()}));
    layout()->setContentsMargins(4, 4, 4, 4);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(grab, &QPushButton::clicked, this,
            [this] { RunCommand(user_, [this] { GrabOriginalValue(); }); });
    // Without this the next tick would compare the byte at the new address with the value from the
    // old one.
    connect(address_, &QLineEdit::textChanged, this, &Watcher::Stop);
    connect(&timer_, &QTimer::timeout, this, &Watcher::PollWatchedByte);
    timer_.setInterval(kPollMilliseconds);
    Stop();
}

QWidget* Watcher::MakeHelpArea() {
    auto* area = Named<QWidget>("Label2");
    area->setFixedSize(kHelpAreaSize);
    // The filter sits on the area and not on the button, since a hidden button gets no mouse
    // events that could bring it back.
    area->installEventFilter(this);
    help_->setParent(area);
    help_->setFixedSize(kHelpAreaSize);
    help_->hide();
    SetBackColor(help_, QColor(192, 224, 255));
    connect(help_, &QPushButton::clicked, this,
            [this] { user_.Tell(kHelp, "Watcher Help", Icon::Information); });
    return area;
}

// The help button shows only while the mouse is over its place.
bool Watcher::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Enter) help_->show();
    if (event->type() == QEvent::Leave) help_->hide();
    return false;
}

void Watcher::GrabOriginalValue() {
    // Comes first, so that a failure below leaves the watch stopped and not running on an older
    // value.
    Stop();
    // ReadByte gives nothing both for an unreadable file and for an address past the end. Opening
    // the file here first tells the two apart for the message.
    if (QFile file(watched_file_); !file.open(QIODevice::ReadOnly)) {
        throw FileError(watched_file_, "The file cannot be read: " + file.errorString());
    }
    const std::optional<std::uint8_t> value = ReadByte(watched_file_, address_->Value());
    if (!value) {
        return user_.Tell("Address is passed the end of the file.", "Can't watch this address.",
                          Icon::Information);
    }
    original_value_ = *value;
    setWindowTitle("Watching...$" + address_->text());
    timer_.start();
}

void Watcher::PollWatchedByte() {
    // A file is short or gone for a moment while another program writes it anew. That is no change yet.
    const std::optional<std::uint8_t> current_value = ReadByte(watched_file_, address_->Value());
    if (!current_value || *current_value == original_value_) return;

    // Ticks that arrive while the question is open could otherwise ask it again.
    timer_.stop();
    const QString question = QString("Original: %1\nModified: %2\n\nReturn this byte to its original value?")
                                 .arg(Hex(original_value_), Hex(*current_value));
    const bool restored =
        user_.AskYesNo(question, "Watched value has changed!", Icon::Warning) &&
        RunCommand(user_, [this] { WriteByte(watched_file_, address_->Value(), original_value_); });
    // The new value becomes the one to compare with, or each tick would report the same change. If
    // $12 became $34 and the user declines, $34 is now expected, and a return to $12 counts as a
    // change.
    if (!restored) original_value_ = *current_value;
    timer_.start();
}

void Watcher::Stop() {
    timer_.stop();
    setWindowTitle("Stopped.");
}

}  // namespace telvo
