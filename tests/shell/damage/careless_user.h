#pragma once

#include <QSet>
#include <QStringList>

#include "base/bytes.h"
#include "base/prompter.h"
#include "shell/damage/dice.h"
#include "support/temp_folder.h"

namespace telvo {

/// Agrees to most things without reading them, and hands over a damaged file when asked for any.
class CarelessUser : public Prompter {
public:
    explicit CarelessUser(Dice& dice) : dice_(dice) {}

    /// The extensions of the files handed over so far, in small letters.
    const QSet<QString>& FileKinds() const { return file_kinds_; }
    /// Every message and question so far.
    const QStringList& Texts() const { return texts_; }

    Answer Show(const Prompt& prompt) override;
    std::optional<QString> AskText(const QString& text, const QString& title,
                                   const QString& proposed) override;
    QString ChooseFile(const OpenSave& dialog, FileAccess access) override;

private:
    Bytes SoundFile(const QString& path);

    Dice& dice_;
    TempFolder folder_;
    QSet<QString> file_kinds_;
    QStringList texts_;
};

}  // namespace telvo
