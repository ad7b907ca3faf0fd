/*
 * Answers the program's messages, questions and file dialogs by throws of the dice, so that a run
 * can go on without a person. Files asked for are made on the spot: SoundFile builds a well-formed
 * one for the extension, and Damaged spoils it before the path is returned. The texts shown and
 * the kinds of file handed over are kept for the test to look at.
 */
#include "shell/damage/careless_user.h"

#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/open_save.h"
#include "editing/clipboard_rules.h"
#include "graphics/palette_file.h"
#include "shell/damage/damage.h"
#include "support/byte_checks.h"
#include "support/paths.h"

namespace telvo {

Answer CarelessUser::Show(const Prompt& prompt) {
    EXPECT_FALSE(prompt.Text.isEmpty()) << "A message says nothing.";
    texts_ << prompt.Text;
    // A message with only an OK button can only be agreed to, and throws no dice. With two
    // buttons, one throw in four refuses.
    const bool agrees = prompt.Buttons == Choices::Ok || !dice_.OneIn(4);
    if (prompt.Buttons == Choices::YesNo) return agrees ? Answer::Yes : Answer::No;
    if (prompt.Buttons == Choices::YesNoCancel) return dice_.Among({Answer::Yes, Answer::No, Answer::Cancel});
    return agrees ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> CarelessUser::AskText(const QString&, const QString&, const QString& proposed) {
    return dice_.Among<QString>({proposed, "", "0", "7", "8000", "FFFFFFFF", "-1", "word"});
}

QString CarelessUser::ChooseFile(const OpenSave& dialog, FileAccess access) {
    // A kind not offered yet comes first, so that every kind of a filter is met whatever the seed.
    const auto kind_of = [](const QString& pattern) {
        // "*.BMP" becomes "bmp". The pattern "*.*" names no kind, so it becomes "bin" and can
        // serve as an extension.
        return pattern.section('.', -1).toLower().replace('*', "bin");
    };
    QStringList patterns = dialog.Filter.section('|', 1, 1).split(';');
    QStringList new_patterns = patterns;
    new_patterns.removeIf([&](const QString& pattern) { return file_kinds_.contains(kind_of(pattern)); });
    // Once every kind in the filter has been met, the choice is among all of them again. A path to
    // save to gets no file and does not count as a kind met.
    if (access == FileAccess::Open && !new_patterns.isEmpty()) patterns = new_patterns;
    const QString kind = kind_of(dice_.Among(patterns));
    const QString path = folder_.Path("chosen." + kind);
    if (access == FileAccess::Open) {
        // Written last, since SoundFile may have used the same path for the sound version.
        WriteScratchFile(path, Damaged(SoundFile(path), dice_));
        file_kinds_ << kind;
    }
    return path;
}

Bytes CarelessUser::SoundFile(const QString& path) {
    const std::vector<QRgb> colors(256, qRgb(8, 80, 160));
    if (path.endsWith(".smc")) return ReadFile(SampleImagePath());
    if (path.endsWith(".ips")) {
        return HexBytes("50 41 54 43 48 07 91 F8 00 02 01 02 07 A0 00 00 00 00 40 FF 45 4F 46");
    }
    if (path.endsWith(".tpl") || path.endsWith(".pal") || path.endsWith(".fpl")) {
        return EncodePaletteFile(colors, PaletteFormatOf(path));
    }
    if (path.endsWith(".bmp")) {
        QImage picture(16, 16, QImage::Format_Indexed8);
        picture.setColorTable({colors.begin(), colors.end()});
        picture.fill(1);
        picture.save(path);
        return ReadFile(path);
    }
    if (path.endsWith(".clp")) {
        BlockClipboard clipboard;
        clipboard.Columns = clipboard.Rows = 3;
        SaveClipboardFile(clipboard, path);
        return ReadFile(path);
    }
    // Tiles, tile tables and backgrounds have no form but their length.
    return Bytes(dice_.Among({0x800, 0x1000, 0x1800, 0x5000}), 0x21);
}

}  // namespace telvo
