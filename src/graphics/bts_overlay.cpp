/*
 * Draws the marks that show what a block does, chosen by its type and value. DrawBTS has MakeMark
 * build a mark the first time a pair of type and value is asked for and keeps it in marks_, so
 * later blocks of that pair only print it. The dotted outlines of larger blocks and the type
 * marker are few, so the constructor draws them at once. All of them are made for one tile size,
 * so another size needs another object.
 */
#include "graphics/bts_overlay.h"

#include <algorithm>
#include <optional>

#include "graphics/hex_digits.h"
#include "graphics/scaled_blocks.h"
#include "graphics/slope_shapes.h"

namespace telvo {
namespace {

constexpr QRgb kDoorFrame = qRgb(180, 255, 255);
constexpr QRgb kTypeMarker = qRgb(160, 40, 40);

constexpr int kBlockTypes = 16;
constexpr int kBTSValues = 256;
/// An extension block with this value copies the block just before it.
constexpr BTSValue kMinusOne = 0xFF;

/// A breakable block that comes back has a double box, one that stays away a single box.
enum class Box { None, Single, Double };

// Icon counts cells from the left of the icon row. A row without one still gets digits from
// MakeMark, unless its value is 0.
struct SpecialRow {
    BlockType Type;
    BTSValue Value;
    std::optional<int> Icon;
    Box Frame;
};

// No pair of type and value occurs twice, which matters because MakeMark applies every row that
// matches.
constexpr SpecialRow kSpecialRows[] = {
    {BlockType::Shot, 0x00, {}, Box::Double},    {BlockType::Shot, 0x04, {}, Box::Single},
    {BlockType::Shot, 0x08, 1, Box::Double},     {BlockType::Shot, 0x09, 1, Box::Single},
    {BlockType::Shot, 0x0A, 0, Box::Double},     {BlockType::Shot, 0x0B, 0, Box::Single},
    {BlockType::Crumble, 0x00, {}, Box::Double}, {BlockType::Crumble, 0x04, {}, Box::Single},
    {BlockType::Crumble, 0x0E, 2, Box::Double},  {BlockType::Crumble, 0x0F, 2, Box::Single},
    {BlockType::Grapple, 0x01, 3, Box::Double},  {BlockType::Grapple, 0x02, 3, Box::Single},
    {BlockType::Bomb, 0x00, {}, Box::Double},    {BlockType::Bomb, 0x04, {}, Box::Single},
    {BlockType::Treadmill, 0x08, 4, Box::None},  {BlockType::Treadmill, 0x09, 5, Box::None},
    {BlockType::Treadmill, 0x81, 6, Box::None},  {BlockType::Treadmill, 0x82, 6, Box::None},
    {BlockType::Treadmill, 0x83, 6, Box::None},  {BlockType::Treadmill, 0x85, 6, Box::None},
    {BlockType::Spike, 0x0F, 7, Box::None},      {BlockType::Crumble, 0x0B, 8, Box::None},
};

// The index in the table below works as bits: the low two give the size and bit 2 the box. Value 5
// is two blocks wide, one high, with a single box.
struct Span {
    QSize Blocks;
    Box Frame;
};

/// By value. A single block has its box from `kSpecialRows`.
constexpr Span kSpans[] = {
    {{1, 1}, Box::None}, {{2, 1}, Box::Double}, {{1, 2}, Box::Double}, {{2, 2}, Box::Double},
    {{1, 1}, Box::None}, {{2, 1}, Box::Single}, {{1, 2}, Box::Single}, {{2, 2}, Box::Single},
};

// The red box runs along the outermost pixels and the yellow one lies a pixel inside it: at 16
// pixels they span 0 to 15 and 1 to 14.
void DrawBlockBox(Stamp& stamp, QSize pixels, Box box, LineStyle style) {
    const QPoint last(pixels.width() - 1, pixels.height() - 1);
    if (box != Box::None) stamp.DrawSquare({0, 0}, last, kRed, style);
    if (box == Box::Double) stamp.DrawSquare({1, 1}, last - QPoint(1, 1), kYellow, style);
}

void DrawIcon(const Raster& raster, QRect cell, const std::vector<QRgb>& icon, bool transparent) {
    // An icon wholly outside the clip gives an empty rectangle, whose bottom is above its top, so
    // the loop does not run.
    const QRect seen = cell & raster.Clip();
    // Keeping only the alpha bits lets the icon replace the pixel. Keeping all bits merges the
    // two, so a black icon pixel changes nothing, while red over blue becomes magenta.
    const QRgb kept = transparent ? ~QRgb(0) : kBlack;
    for (int y = seen.top(); y <= seen.bottom(); ++y) {
        const QRgb* source = &icon[(y - cell.top()) * cell.width() + seen.left() - cell.left()];
        QRgb* target = raster.At(seen.left(), y);
        for (int x = 0; x < seen.width(); ++x) target[x] = (target[x] & kept) | source[x];
    }
}

}  // namespace

BTSOverlay::BTSOverlay(const QImage& special_icons, int tile_size)
    : special_icons_(special_icons.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
      tile_size_(tile_size),
      marks_(kBlockTypes * kBTSValues) {
    for (const Span& span : kSpans) {
        DrawBlockBox(spans_.emplace_back(), span.Blocks * tile_size, span.Frame, LineStyle::Dotted);
    }
    const int half = tile_size / 2;
    type_marker_.DrawCircle({half, half}, half - 1, kTypeMarker);
    for (const int inset : {1, 3}) {
        type_marker_.DrawSquare({inset, inset}, {tile_size - inset, tile_size - inset}, kTypeMarker);
    }
}

QMargins BTSOverlay::Reach(int tile_size) {
    const int slope = std::max(kLongestSlopeStep - (tile_size - 1), 0);
    // The largest span is two blocks each way from its top left corner, so it sticks out by one
    // tile size, but only to the right and below.
    const int slope_or_span = std::max(slope, tile_size);
    return {slope, slope, slope_or_span, slope_or_span};
}

void BTSOverlay::DrawBTS(const Raster& raster, QPoint corner, BlockType type, BTSValue value,
                         bool transparent) {
    // Each type owns 256 slots in a row, so type 2 with value 3 is slot 515. The type must be
    // below 16 to stay inside the table.
    std::unique_ptr<Mark>& mark = marks_[int(type) * kBTSValues + value];
    if (!mark) mark = std::make_unique<Mark>(MakeMark(type, value));
    // The icon goes first, so that its box lies on top of it.
    if (!mark->Icon.empty()) {
        DrawIcon(raster, {corner, QSize(tile_size_, tile_size_)}, mark->Icon, transparent);
    }
    mark->Lines.Print(raster, corner);
}

void BTSOverlay::DrawBTSBlockSpan(const Raster& raster, QPoint corner, BlockType type, BTSValue value) const {
    // Values from 8 up have no stamp. Values 0 and 4 pass this test, but their stamps are empty.
    if (type == BlockType::Slope || type == BlockType::Door || value >= spans_.size()) return;
    spans_[value].Print(raster, corner);
}

BTSOverlay::Mark BTSOverlay::MakeMark(BlockType type, BTSValue value) const {
    const int size = tile_size_;
    Mark mark;
    // This assigns the whole stamp, so it has to come before anything is added to it.
    if (type == BlockType::Slope) mark.Lines = SlopeDiagram(value, size, SlopeUse::RoomView);
    if (type == BlockType::Door) {
        mark.Lines.DrawSquare({1, 1}, {size - 2, size - 2}, kDoorFrame);
        mark.Lines.DrawSquare({3, 3}, {size - 4, size - 4}, kDoorFrame);
    }
    if (value == kMinusOne) mark.Lines.DrawCircle({size / 2, size / 2}, size / kBlockPixels, kGreen);

    for (const SpecialRow& row : kSpecialRows) {
        if (row.Type != type || row.Value != value) continue;
        if (row.Icon) {
            const QRect cell(*row.Icon * kBlockPixels, 0, kBlockPixels, kBlockPixels);
            // Icon 8 needs an image at least 144 pixels wide. When the cell does not fit, Icon
            // stays empty, which brings out the digits below.
            if (special_icons_.rect().contains(cell)) {
                mark.Icon = ScaleCell(special_icons_, cell.topLeft(), size);
            }
        }
        DrawBlockBox(mark.Lines, {size, size}, row.Frame, LineStyle::Solid);
    }

    if (type != BlockType::Slope && value != 0 && mark.Icon.empty()) {
        // The black digits are a shadow one pixel down and to the right, drawn before the red ones
        // that go over it.
        DrawHexDigits(mark.Lines, {2, 2}, value, size, kBlack);
        DrawHexDigits(mark.Lines, {1, 1}, value, size, kRed);
    }
    return mark;
}

}  // namespace telvo
