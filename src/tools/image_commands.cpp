/*
 * Changes the open image as a whole file: its copier header, its length, or one fixed region. Each
 * command first calls `RefuseIfHeaderInDoubt`, then asks the user, then builds the result in
 * memory and writes it last, so a refusal or failure before that leaves the file alone. The header
 * commands also reopen the ROM, since the place of its content within the file has moved.
 */
#include "tools/image_commands.h"

#include <algorithm>

#include "base/files.h"
#include "base/hex.h"
#include "base/open_save.h"

namespace telvo {
namespace {

constexpr int kFirstBank = 0x80;
constexpr int kLastBank = 0xFF;
// A bank holds 0x8000 bytes here: 0x1174A0 is 0x22 banks and 0x74A0 bytes, which gives bank 0x80 +
// 0x22 = $A2 and address 0x8000 + 0x74A0 = $F4A0.
constexpr PcOffset kInsertedBin = 0x1174A0;  // $A2:F4A0

constexpr char kNoticeTitle[] = "n00b notice";

bool ConfirmFirst(Prompter& user, const QString& question) {
    return user.AskYesNo("Don't mess with what you don't understand.\n" + question, kNoticeTitle);
}

// Both questions need a Yes; the first No ends it.
bool ConfirmRemovingMissingHeader(Prompter& user) {
    for (const char* question :
         {"TELVO thinks this ROM doesn't have a header.\nDo you want to remove it anyway?",
          "Holy shit.  Really? You could erase stuff you don't want to be messing with."}) {
        if (!user.AskYesNo(question, kNoticeTitle)) return false;
    }
    user.Tell("Okay, if you say so.\nCross your fingers.", kNoticeTitle, Icon::Warning);
    return true;
}

void FinishHeaderChange(Document& document, ByteSpan file, int header_size) {
    document.Rom().ReplaceFile(file);
    // The file is replaced first and then opened with the header size stated, so that the new
    // layout is used from here on.
    document.OpenRom(RomFile(document.Rom().Path(), header_size));
    document.User().Tell("Done!", "Done!", Icon::Information);
}

}  // namespace

void AddHeader(Document& document) {
    document.Rom().RefuseIfHeaderInDoubt();
    Prompter& user = document.User();
    if (!ConfirmFirst(user, "Are you sure you want to add a header?")) return;
    if (document.Rom().HeaderSize() != 0 &&
        !user.AskYesNo("TELVO thinks this ROM already has a header.\nDo you want to add one anyway?",
                       kNoticeTitle)) {
        return;
    }

    const RomImage image = document.Rom().Read();
    Bytes file = image.File();
    file.resize(file.size() + kCopierHeaderSize);
    // Copies from the image and not within `file`, where source and target would overlap. Old byte
    // 0 lands at 512, and the first 512 bytes stay as they were.
    std::ranges::copy(image.File(), file.begin() + kCopierHeaderSize);
    FinishHeaderChange(document, file, kCopierHeaderSize);
}

void RemoveHeader(Document& document) {
    document.Rom().RefuseIfHeaderInDoubt();
    Prompter& user = document.User();
    if (!ConfirmFirst(user, "Are you sure you want to remove the header?")) return;
    if (document.Rom().HeaderSize() == 0 && !ConfirmRemovingMissingHeader(user)) return;

    const RomImage image = document.Rom().Read();
    // A file of exactly the header's size is refused too, as it would become empty.
    if (std::ssize(image.File()) <= kCopierHeaderSize) {
        image.Fail("The file is too short: nothing would be left of it without a header.");
    }
    FinishHeaderChange(document, ByteSpan(image.File()).subspan(kCopierHeaderSize), 0);
}

void ExpandRom(Document& document) {
    document.Rom().RefuseIfHeaderInDoubt();
    Prompter& user = document.User();
    if (!user.AskYesNo("Add a bank to the end of this ROM?", "Expand ROM?")) return;

    RomImage image = document.Rom().Read();
    // The new bank would start where the header ends, beyond the end of the file.
    if (std::ssize(image.File()) < image.HeaderSize()) {
        image.Fail(QString("The file is too short: it ends within the header of %1 bytes that it is taken to "
                           "have, so it holds no bank to add to.")
                       .arg(image.HeaderSize()));
    }
    // Whole banks are counted from $80: a file of 96 banks gets $E0 as its new one. With 128 banks
    // the number would be $100, past the last bank.
    const int bank = kFirstBank + int(image.File().size() / kBankSize);
    if (bank > kLastBank) {
        return user.Tell("This ROM already is at Bank $FF.  No more can be added.", "Whoops!",
                         Icon::Critical);
    }
    image.Extend(image.Size() + kBankSize, 0xFF);
    // Up to this call only the copy in memory has grown.
    document.Rom().Replace(image);
    user.Tell("The bank you have created is $" + PadHex(bank, 2) + ".");
}

void InsertBinFile(Document& document) {
    document.Rom().RefuseIfHeaderInDoubt();
    OpenSave dialog{.Filter = "Bin|*.bin"};
    if (!dialog.ShowOpen(document.User())) return document.User().Tell("Cancelled");

    const Bytes inserted = ReadFile(dialog.FileName);
    document.Rom().Edit([&](RomImage& image) {
        // The start must already lie within the image, so that the data never lands beyond a gap.
        if (!image.Contains(kInsertedBin)) {
            image.Fail("The file is too short: it ends before $" + PadHex(kInsertedBin, 6) + ".");
        }
        // Makes room before the write, for data that reaches past the end of the image.
        image.Extend(kInsertedBin + PcOffset(inserted.size()), 0);
        image.WriteBytes(kInsertedBin, inserted);
    });
}

}  // namespace telvo
