/*
 * Draws slope diagrams from tables of lines and boxes. Their coordinates are anchors with offsets,
 * resolved only once size and mirroring are known, so one table serves different tile sizes and
 * flips. SlopeDiagram tries kExceptions first, then picks a shape by the value's low bits, and
 * Trace turns either into a Stamp. DrawSlopeChooser prints a page of these stamps into one image.
 */
#include "graphics/slope_shapes.h"

#include <array>

#include "base/rounding.h"

namespace telvo {
namespace {

constexpr QRgb kChooserBackground = qRgb(64, 64, 64);

/// So many pixels from a place that follows the size of the cell. A plain number counts from its start.
struct Coordinate {
    enum class Anchor { Start, Middle, TwoThirds, End };

    // Deliberately converts from a plain int, since the tables write 0 or 4 for places counted
    // from the start.
    constexpr Coordinate(int offset = 0, Anchor from = Anchor::Start) : Offset(offset), From(from) {}
    constexpr Coordinate operator+(int pixels) const { return {Offset + pixels, From}; }
    constexpr Coordinate operator-(int pixels) const { return {Offset - pixels, From}; }
    bool operator==(const Coordinate&) const = default;

    // Mirroring swaps start and end and turns the offset round: at size 16, E - 4 is 15 - 4 = 11,
    // and mirrored 0 + 4 = 4. The result may lie outside the cell, as E - 16 does there with -1.
    int Resolve(int size, bool mirrored) const {
        const int offset = mirrored ? -Offset : Offset;
        // The middle has the same anchor both ways, 8 at size 16, although an exact mirror image
        // would have 7.
        if (From == Anchor::Middle) return size / 2 + offset;
        // Two thirds from one side is one third from the other: at size 16 the places are 11 and
        // 5.
        if (From == Anchor::TwoThirds) return Round(size * (mirrored ? 1 : 2) / 3.0) + offset;
        return ((From == Anchor::End) != mirrored ? size - 1 : 0) + offset;
    }

    // In pixels of the drawing, not scaled with the cell: 4 is as far at size 32 as at size 16.
    int Offset;
    Anchor From;
};

constexpr Coordinate M(0, Coordinate::Anchor::Middle);
constexpr Coordinate P(0, Coordinate::Anchor::TwoThirds);
constexpr Coordinate E(0, Coordinate::Anchor::End);

struct Segment {
    enum class Form { None, Line, Box };

    // A shape has five places, and those that its table entry leaves out keep this value, for
    // which Trace draws nothing.
    Form Kind = Form::None;
    Coordinate X1, Y1, X2, Y2;

    // SlopeDiagram needs this to recognise kLiddedBox by its content.
    bool operator==(const Segment&) const = default;
};

constexpr Segment Line(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2) {
    return {Segment::Form::Line, x1, y1, x2, y2};
}

constexpr Segment Box(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2) {
    return {Segment::Form::Box, x1, y1, x2, y2};
}

using Shape = std::array<Segment, 5>;

constexpr Shape kLiddedBox = {Box(0, 0, E, E), Line(0, 2, E, 2)};
constexpr Shape kThinLiddedBox = {Box(0, 0, E, E), Line(0, 1, E, 1)};

// Indexed by the value's shape bits. With one entry more than the largest of them, a masked value
// cannot run past the end.
constexpr Shape kSlopeShapes[kSlopeShapeBits + 1] = {
    /* 00 */ {Box(0, M, E, E), Box(1, M + 1, E - 1, E - 1)},
    /* 01 */ {Box(M, E, E, 0), Box(M + 1, E - 1, E - 1, 1)},
    /* 02 */ {Box(M, M, E, E), Box(M + 1, M + 1, E - 1, E - 1)},
    /* 03 */ {Box(0, E, M, M), Box(1, E - 1, M - 1, M + 1), Box(M, 0, E, E), Box(M + 1, 1, E - 1, E - 1)},
    /* 04 */ {Box(0, 0, E, E), Box(1, 1, E - 1, E - 1)},
    /* 05 */ {Line(0, E, M, M - 1), Line(M, M, E, E), Line(0, E, E, E)},
    /* 06 */ {Line(0, E, M, 0), Line(M, 0, E, E), Line(0, E, E, E)},
    /* 07 */ {Box(0, M, E, E)},
    /* 08 */ kLiddedBox,
    /* 09 */ kLiddedBox,
    /* 0A */ kLiddedBox,
    /* 0B */ kLiddedBox,
    /* 0C */ kLiddedBox,
    /* 0D */ kLiddedBox,
    /* 0E */
    {Box(0, E, E, E - 4), Box(4, E - 4, E, E - 8), Box(8, E - 8, E, E - 12), Box(12, E - 12, E, E - 15)},
    /* 0F */ {Line(0, E, M, P), Line(M, P, E, 0), Line(E, 0, E, E), Line(0, E, E, E)},
    /* 10 */
    {Line(0, E, E, E), Line(0, E - 4, E, E - 4), Line(0, E - 8, E, E - 8), Line(0, E - 12, E, E - 12)},
    /* 11 */ {Line(0, 0, 0, E), Line(4, 0, 4, E), Line(8, 0, 8, E), Line(12, 0, 12, E)},
    /* 12 */ {Line(0, E, E, 0), Line(E, 0, E, E), Line(0, E, E, E)},
    /* 13 */ kLiddedBox,
    /* 14 */ {Line(M, E, E, M), Line(E, M + 1, E, E), Line(M, E, E, E)},
    /* 15 */ {Line(0, M, M, 0), Line(M, 0, E, 0), Line(E, E, E, 0), Line(0, E, E, E), Line(0, E, 0, M)},
    /* 16 */ {Line(0, E, E, M), Line(E, M, E, E), Line(0, E, E, E)},
    /* 17 */ {Line(0, M, E, 0), Line(E, 0, E, E), Line(0, E, E, E), Line(0, M, 0, E)},
    /* 18 */ {Line(0, E, E, E), Line(E, E, E, E - 5), Line(0, E, E, E - 5)},
    /* 19 */ {Line(0, E, E, E), Line(E, E, E, E - 11), Line(0, E - 5, E, E - 10)},
    /* 1A */ {Line(0, E, E, E), Line(E, E, E, E - 16), Line(0, E - 10, E, E - 15)},
    /* 1B */ {Line(M, E, E, 0), Line(E, 0, E, E), Line(M, E, E, E)},
    /* 1C */ {Line(0, E, M, 0), Line(E, 0, E, E), Line(0, E, E, E), Line(M, 0, E, 0)},
    /* 1D */ {Line(E, 0, E, E), Line(E - 5, E, E, E), Line(E - 5, E, E, 0)},
    /* 1E */ {Line(E, 0, E, E), Line(E - 10, E, E, E), Line(E - 10, E, E - 5, 0), Line(E - 5, 0, E, 0)},
    /* 1F */ {Line(E, 0, E, E), Line(E - 15, E, E, E), Line(E - 15, E, E - 10, 0), Line(E - 10, 0, E, 0)},
};

/// A flipped shape that is not the mirror image of the unflipped one.
struct Exception {
    // Compared after the yellow bit is cleared, so an entry with that bit set would never match.
    BTSValue Value;
    Shape Segments;
};

// Segments are listed as they finally appear, with the flips already worked in. 0x45, for
// instance, looks just like shape 05 unflipped.
constexpr Exception kExceptions[] = {
    {0x43, {Box(E, E, M, M), Box(E - 1, E - 1, M + 1, M + 1), Box(M - 1, 0, 0, E), Box(M - 2, 1, 1, E - 1)}},
    {0x45, kSlopeShapes[0x05]},
    {0x85, {Line(0, 0, M, M), Line(M, M - 1, E, 0), Line(0, 0, E, 0)}},
    {0xC5, {Line(0, 0, M, M), Line(M - 1, M - 1, E - 1, 0), Line(0, 0, E, 0)}},
    {0x90, kSlopeShapes[0x10]},
    {0xD0, kSlopeShapes[0x10]},
    {0x51, kSlopeShapes[0x11]},
    {0xD1, kSlopeShapes[0x11]},
    {0x54, {Line(M, E, 0, M - 1), Line(0, M, 0, E), Line(M, E, 0, E)}},
    {0x94, {Line(M, 0, E, M - 1), Line(E, M - 1, E, 0), Line(M, 0, E, 0)}},
    {0xD4, {Line(M, 0, 0, M), Line(0, M, 0, 0), Line(M, 0, 0, 0)}},
};

/// Draws a shape mirrored by the flip bits of `flips`.
Stamp Trace(const Shape& shape, BTSValue flips, int size, QRgb color) {
    // The two flips are independent: one affects only x, the other only y.
    const auto resolve = [=](Coordinate x, Coordinate y) {
        return QPoint(x.Resolve(size, flips & kSlopeFlippedAcross),
                      y.Resolve(size, flips & kSlopeFlippedDown));
    };
    Stamp stamp;
    for (const Segment& segment : shape) {
        // The ends come in no fixed order. Box(0, M, E, E) flipped across at size 16 runs from x =
        // 15 to x = 0, so `from` need not be the left one.
        const QPoint from = resolve(segment.X1, segment.Y1);
        const QPoint to = resolve(segment.X2, segment.Y2);
        if (segment.Kind == Segment::Form::Line) stamp.DrawLine(from, to, color);
        if (segment.Kind == Segment::Form::Box) stamp.DrawSquare(from, to, color);
    }
    return stamp;
}

}  // namespace

Stamp SlopeDiagram(BTSValue value, int size, SlopeUse use) {
    const bool yellow = value & kSlopeYellow;
    const QRgb color = yellow ? kYellow : kGreen;
    for (const Exception& exception : kExceptions) {
        // Passes 0 for the flips, as mirroring the finished shape once more would spoil it.
        if (exception.Value == (value & ~kSlopeYellow)) return Trace(exception.Segments, 0, size, color);
    }
    const Shape& shape = kSlopeShapes[value & kSlopeShapeBits];
    // Compares contents rather than numbers, so the thin lid applies to all shapes that use
    // kLiddedBox: 08 to 0D and 13. In the room view their yellow form has its lid line at row 1
    // instead of 2.
    const bool thin_lid = yellow && use == SlopeUse::RoomView && shape == kLiddedBox;
    return Trace(thin_lid ? kThinLiddedBox : shape, value, size, color);
}

QImage DrawSlopeChooser(BTSValue page) {
    // As many rows as columns, so the image is square.
    constexpr int kSide = kSlopeChooserColumns * kBlockPixels;
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(kChooserBackground);
    const Raster raster(image);
    for (int cell = 0; cell < kSlopeChooserColumns * kSlopeChooserColumns; ++cell) {
        // Cells run row by row from the value `page`. With the Chooser use, yellow shapes keep the
        // lid line at row 2.
        SlopeDiagram(BTSValue(page + cell), kBlockPixels, SlopeUse::Chooser)
            .Print(raster, QPoint(cell % kSlopeChooserColumns, cell / kSlopeChooserColumns) * kBlockPixels);
    }
    return image;
}

}  // namespace telvo
