/*
 * Draws the 22 entries of a colour table in the ROM as small stripes and shows them in a dialog
 * with one button. The table is read once, in the constructor, so an open dialog does not follow
 * later changes to the ROM.
 */
#include "dialogs/graphics/palette_blend_form.h"

#include <array>

#include <QPainter>

#include "graphics/color.h"
#include "widgets/canvas.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr PcOffset kPaletteBlendTable = 0x4AA02;  // $89:AA02
using PaletteBlendTable = std::array<std::array<SnesColor, 3>, 22>;

constexpr int kColumns = 9;
constexpr int kBlendRows = 3;
constexpr int kCellSize = 16;
constexpr int kColorHeight = 5;

// Entries fill the cells row by row: entry 10 lands in column 1 of row 1, at x 16 and y 16. The
// last 5 of the 27 cells stay transparent.
QImage DrawStripes(const PaletteBlendTable& table) {
    QImage picture(kColumns * kCellSize, kBlendRows * kCellSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int entry = 0; entry < std::ssize(table); ++entry) {
        QRect box(entry % kColumns * kCellSize, entry / kColumns * kCellSize, kCellSize, kColorHeight);
        for (const SnesColor color : table[entry]) {
            painter.fillRect(box, QColor(SnesToSwatch(color)));
            // Three stripes of 5 pixels take 15 of a cell's 16, which leaves a clear line between
            // the rows.
            box.translate(0, kColorHeight);
        }
    }
    return picture;
}

}  // namespace

PaletteBlendForm1::PaletteBlendForm1(Document& document, QWidget* parent)
    : Dialog(document, "PaletteBlendForm1", {}, parent) {
    const QImage picture = DrawStripes(Rom().Read().Read<PaletteBlendTable>(kPaletteBlendTable));
    auto* stripes = new Canvas("Stripes", picture.size(), Qt::transparent);
    stripes->SetPicture(picture);
    SetContents(
        Column({stripes, CommandButton("PaletteBlendCommand1_99", "Command1", [this] { accept(); })}));
    RemoveCloseBox();
    setWindowFlag(Qt::FramelessWindowHint);
}

}  // namespace telvo
