#include "tools/file_comparison.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>

#include "base/files.h"
#include "base/hex.h"
#include "base/open_save.h"

namespace telvo {
namespace {

/// How many bytes are compared from one caption to the next, and from one repaint to the next.
constexpr std::size_t kCaptionStep = 0x1000;
constexpr std::size_t kRepaintStep = 0x10000;

/// The text of the report on two files of one length. It can have millions of lines, so they are put
/// together as bytes, in memory that is taken once.
class CompareReport {
public:
    CompareReport(ByteSpan first, ByteSpan second) : first_(first), second_(second) {
        std::size_t lines = 0;
        for (std::size_t offset = 0; offset < first.size(); ++offset)
            lines += first[offset] != second[offset];
        text_.reserve(text_.size() + lines * kLineLength);
    }

    /// Adds a line such as "$07C0A3: 1F 00" for each offset of the range at which the files differ.
    void AddDifferences(std::size_t start, std::size_t end) {
        for (std::size_t offset = start; offset < end; ++offset) {
            if (first_[offset] == second_[offset]) continue;
            std::uint8_t line[kLineLength + 1] = "$000000: 00 00\r\n";
            PutHex(line + 1, 6, offset);
            PutHex(line + 9, 2, first_[offset]);
            PutHex(line + 12, 2, second_[offset]);
            text_.insert(text_.end(), line, line + kLineLength);
        }
    }

    ByteSpan Text() const { return text_; }

private:
    static constexpr std::size_t kLineLength = 16;

    static void PutHex(std::uint8_t* digits, int width, std::size_t value) {
        for (int i = width - 1; i >= 0; --i, value /= 16) digits[i] = "0123456789ABCDEF"[value % 16];
    }

    ByteSpan first_;
    ByteSpan second_;
    Bytes text_ = ToBytes("Offset : #1 #2\r\n");
};

void ShowProgress(Document& document, std::size_t offset) {
    if (offset > 0 && offset % kRepaintStep == 0) {
        document.ShowStatus(Hex(offset));
        // Keys and clicks wait until the end, so that they cannot start a command inside this one.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    document.ShowStatus("$" + PadHex(offset, 6));
}

}  // namespace

void CompareRomFiles(Document& document) {
    OpenSave dialog{.Filter = "SNES #2|*.smc"};
    if (!dialog.ShowOpen(document.User())) return document.User().Tell("Cancelled");

    const RomImage image = document.Rom().Read();
    const std::size_t length = image.File().size();
    Bytes other = ReadFile(dialog.FileName);
    other.resize(length);

    CompareReport report(image.File(), other);
    for (std::size_t offset = 0; offset < length; offset += kCaptionStep) {
        ShowProgress(document, offset);
        report.AddDifferences(offset, std::min(offset + kCaptionStep, length));
    }
    WriteFile(document.Rom().Path() + ".txt", report.Text());
    document.ShowStatus("$" + PadHex(length, 6) + "... Done!");
}

}  // namespace telvo
