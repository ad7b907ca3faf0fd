/*
 * Draws a small figure of Samus from a character map and reports the colour under a mouse press.
 * Each character of `kFigure` stands for one cell, and its position in `kKeys` is the index of its
 * colour in the row given to SetColors(). The picture is kept at one pixel per cell, so a press
 * needs only a division by the cell size to find its colour again. SetColors() paints the whole
 * figure anew on each call.
 */
#include "dialogs/samus/samus_preview.h"

#include <string_view>

#include <QMouseEvent>

namespace telvo {
namespace {

constexpr int kFigureSize = 48;
// Screen pixels along each side of a cell. The canvas is thus 48 * 4 = 192 pixels wide and high,
// and mousePressEvent() divides by the same number.
constexpr int kCellSize = 4;

/// The character of each of the 16 colours. From light to dark the suits use 6 2 A C B 1 for the armour,
/// 9 E F for helmet and chest and 7 8 5 D for the cannon; 4 is the visor and 3 the outline.
constexpr std::string_view kKeys = ".123456789ABCDEF";

// clang-format off
constexpr char kFigure[kFigureSize][kFigureSize + 1] = {
    "................................................",
    "....................33333333....................",
    "..................33E999999E33..................",
    ".................3E9966999999E3.................",
    "................3E996999999999E3................",
    "................3E999999999999E3................",
    "...............3FE333333333333EF3...............",
    "...........33333F34464444444443F33333...........",
    "..........3A22A3FE344444444443EF3A22A3..........",
    ".........3A26623FEE3334444333EEF32662A3.........",
    "........3A2662223FEEE334433EEEF3222662A3........",
    "........3A222222A3F5DE3333ED5F3A222222A3........",
    "........3CA2222AC33D85855858D33CA2222AC3........",
    "........3BCAAAACB3F3333333333F3BCAAAACB3........",
    "........3BBCCCCB3FE9999999999EF3BCCCCBB3........",
    ".........31BBBB13E966999999669E31BBBB13.........",
    "..........3333333FE9999999999EF3333333..........",
    "..........3D585D33FEE99EE99EEF33D585D3..........",
    "..........3CA2C33B3FFEE44EEFF3B33C2AC3..........",
    ".........3CA22C3.33FFF3443FFF33.3C22AC3.........",
    ".........3CA2AB3.3B3333333333B3.3BA2AC3.........",
    "......3333333B3..3BCA2A22A2ACB3..3BACB3.........",
    ".....3D58778D33...3BCCACCACCB3...3D585D3........",
    ".....3587678533...3BA2A22A2AB3...3C22AC3........",
    ".....3587778533...3BCCACCACCB3...3A262A3........",
    ".....3D58785D33..33333333333333..3C222A3........",
    ".....3333333333.3D587857758785D3.3CA2AC3........",
    ".....3587478533.3333EE9999EE3333.3BCACB3........",
    ".....358747853.3CA2A3FE99EF3A2AC3.33333.........",
    ".....35877785333A262A3FEEF3A262A33D878D3........",
    ".....3D58785D33CA222AC3FF3CA222AC3587853........",
    "......3333333.3CA22AC3.33.3CA22AC33D5D3.........",
    "......3D585D3.3BCAACB3....3BCAACB3.333..........",
    "......3D464D3.31BCCB13....31BCCB13..............",
    ".......33333.33E99EF3......3FE99E33.............",
    ".............3E9699E3......3E9969E3.............",
    ".............3FE99EF3......3FE99EF3.............",
    ".............33FEEF33......33FEEF33.............",
    "............3CA333AC3......3CA333AC3............",
    "............3A2622AC3......3CA2262A3............",
    "............3A2242AC3......3CA2422A3............",
    "............3CA22ACB3......3BCA22AC3............",
    "............3BCAACB3........3BCAACB3............",
    "............3D5885D3........3D5885D3............",
    "..........33CA222AC3........3CA222AC33..........",
    ".........3CA2622AACB3......3BCAA2262AC3.........",
    ".........333333333333......333333333333.........",
    "................................................",
};
// clang-format on

}  // namespace

SamusPreview::SamusPreview() : Canvas("PalettePreview", QSize(kFigureSize, kFigureSize) * kCellSize) {}

void SamusPreview::SetColors(std::span<const QRgb> row) {
    QImage cells(kFigureSize, kFigureSize, QImage::Format_RGB32);
    for (int y = 0; y < kFigureSize; ++y) {
        // The position in `kKeys` is the colour index: '.' gives 0, '3' gives 3, 'A' gives 10 and
        // 'F' gives 15. A character in `kFigure` that `kKeys` lacks would make find() return npos
        // and index far outside the row, so both tables must change together. The row needs all 16
        // colours, since the figure uses the last one too.
        for (int x = 0; x < kFigureSize; ++x) cells.setPixel(x, y, row[kKeys.find(kFigure[y][x])]);
    }
    SetPicture(cells);
}

void SamusPreview::mousePressEvent(QMouseEvent* event) {
    // A press at (100, 30) falls in cell (25, 7), which holds a '4', so the signal carries colour
    // 4 of the row.
    const QPoint cell(event->pos().x() / kCellSize, event->pos().y() / kCellSize);
    // A press outside the cells is ignored, and a null picture has no valid cell at all. The
    // signal carries the colour without its index, so the receiver has to look it up in the row.
    if (Picture().valid(cell)) emit Pressed(Picture().pixel(cell));
}

}  // namespace telvo
