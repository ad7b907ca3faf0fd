/*
 * Rips compressed graphics from the ROM to a file and saves such a file back, for a fixed list of
 * pictures. `names_` comes from `kSpecialGraphicsList` and `offsets_` from a text file in the
 * document's folder; the two are matched by index alone, so the lines of that file must keep the
 * order of the list. Both commands begin their work from `ChosenOffset`.
 */
#include "dialogs/graphics/special_graphics_panel.h"

#include <optional>

#include "base/error.h"
#include "base/files.h"
#include "base/hex.h"
#include "dialogs/graphics/block_files.h"
#include "dialogs/graphics/graphics_files.h"
#include "game/compressed_block.h"
#include "game/special_graphics.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

// `list_path_` is declared before `offsets_` and must stay so, because the initializer of
// `offsets_` reads it.
SpecialGraphicsPanel::SpecialGraphicsPanel(Document& document)
    : QGroupBox("Special GFX"),
      document_(document),
      list_path_(document.Folder().File("special_gfx.txt")),
      names_(MakeList("SpecialGFXCombo1_0")),
      offsets_(MakeList("SpecialGFXCombo1_1", ParseSpecialGraphicsOffsets(ReadFileIfPresent(list_path_)))) {
    setObjectName("TileTableFrame1_3");
    for (const SpecialGraphic& graphic : kSpecialGraphicsList) names_->addItem(graphic.Name);
    QPushButton* rip = MakeButton("SpecialGFXRipSave1_0", "RIP");
    QPushButton* save = MakeButton("SpecialGFXRipSave1_1", "SAVE");
    setLayout(Row({names_, offsets_, Stretch(), rip, save}));

    // The name leads: an offset picked by hand jumps back to the one of the current name.
    // `setCurrentIndex` does not emit `activated`, so the handler does not call itself.
    for (QComboBox* list : {names_, offsets_}) {
        connect(list, &QComboBox::activated, this,
                [this] { offsets_->setCurrentIndex(names_->currentIndex()); });
    }
    connect(rip, &QPushButton::clicked, this, [this] { RunCommand(document_.User(), [this] { Rip(); }); });
    connect(save, &QPushButton::clicked, this, [this] { RunCommand(document_.User(), [this] { Save(); }); });
}

PcOffset SpecialGraphicsPanel::ChosenOffset() const {
    const QString text = offsets_->currentText();
    // The text is empty when the file has fewer entries than there are names, as the index then
    // selects nothing.
    if (text.isEmpty())
        throw FileError(list_path_, "The file gives no offset for " + names_->currentText() + ".");
    return ParseHex(text);
}

QString SpecialGraphicsPanel::BlockName() const {
    return names_->currentText() + " graphics";
}

// Decompresses the chosen block and writes it to a side file whose name ends in the offset as
// listed: the text 1A2B0 gives "_1A2B0.gfx". A refusal by `CheckRipped` ends the command before
// anything is written.
void SpecialGraphicsPanel::Rip() {
    const PcOffset offset = ChosenOffset();
    const RomImage image = document_.Rom().Read();
    const Bytes graphics = image.Decompress(offset).Data;
    if (!CheckRipped(document_.User(), graphics, offset)) return;
    TellIfDamaged(document_.User(), image, document_.KnownBlocks(image), BlockName(), offset,
                  kSpecialGraphicsCapacity);
    const QString path = WriteSideFile(document_.Rom(), "_" + offsets_->currentText() + ".gfx", graphics);
    document_.User().Tell("GFX save to:\n" + path + "\n\nThese graphics are " +
                          kSpecialGraphicsList[names_->currentIndex()].Kind);
}

void SpecialGraphicsPanel::Save() {
    // The header and the offset are checked before the file dialog opens, so the user does not
    // pick a file in vain.
    document_.Rom().RefuseIfHeaderInDoubt();
    const PcOffset offset = ChosenOffset();
    Prompter& user = document_.User();
    const std::optional<Bytes> file = OpenBlockFile(user, kGraphicsFilter, {"No file selected!", "Oops!"});
    if (!file || !CheckBlockFile(user, *file)) return;
    SaveCompressedBlocks(document_.Rom(), document_.KnownBlocks(document_.Rom().Read()),
                         {{BlockName(), offset, RecompressBytes(*file), kSpecialGraphicsCapacity}}, user);
}

}  // namespace telvo
