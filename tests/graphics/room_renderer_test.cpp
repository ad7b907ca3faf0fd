/*
 * Draws small rooms with a made-up graphic set and checks single pixels, extents and sketches of
 * the result. Put and SetSize fill the room, the options choose what is shown, and Draw passes
 * both to the renderer along with the sheet. Blocks, icons and marks have colours of their own, so
 * a colour found in the image tells what drew it. Two broader tests close the file: parts of a
 * room must equal the same parts of the whole, and marks must stay within the bounds that
 * WithMarks gives.
 */
#include "graphics/room_renderer.h"

#include <random>

#include <gtest/gtest.h>

#include "pixels.h"

namespace telvo {
namespace {

constexpr QRgb kDoorFrame = qRgb(180, 255, 255);
constexpr QRgb kMarker = qRgb(160, 40, 40);

constexpr QRgb IconColor(int icon) {
    return qRgb(0, 100 + icon, 0);
}

/// Nine icons, each of one colour but for a black pixel at (8, 8).
QImage Icons() {
    QImage icons(144, 16, QImage::Format_RGB32);
    for (int icon = 0; icon < 9; ++icon) {
        Raster(icons).Fill({16 * icon, 0, 16, 16}, IconColor(icon));
        // With TransparentBTS this black pixel must let the block show through, and without it
        // must cover the block.
        icons.setPixel(16 * icon + 8, 8, kBlack);
    }
    return icons;
}

/// Block 0 is clear. Blocks 1 to 4 have a white pixel at (1, 2) of their top left tile, which has the
/// four flips in turn. Block 0x305 is blue all over.
GraphicSet TestSet() {
    GraphicSet set;
    // Green, white and blue. Green is colour 0 and must never appear from a tile, as index 0 is
    // see-through.
    set.LevelPalette = {{0x03E0}, {0x7FFF}, {0x7C00}};
    set.SceneryGraphics.resize(96);
    // A tile takes 32 bytes, so this is tile 1. Byte 4 is the first plane of row 2, and bit 0x40
    // is column 1, which gives index 1, white.
    set.SceneryGraphics[32 + 4] = 0x40;
    // The second plane of each row in tile 2 is full, so all its pixels have index 2, blue.
    for (int row = 0; row < 8; ++row) set.SceneryGraphics[64 + 2 * row + 1] = 0xFF;
    std::vector<std::uint16_t> table(4096);
    // Four words make a block, the top left one first. Bit 14 flips a tile across and bit 15 down;
    // the other three words stay 0, the clear tile.
    for (int flips = 0; flips < 4; ++flips) table[4 * (1 + flips)] = std::uint16_t(1 | flips << 14);
    std::fill_n(&table[4 * 0x305], 4, 2);
    set.CRETileTable = Encode(table);
    return set;
}

class RoomRendererTest : public testing::Test {
protected:
    RoomRendererTest() { SetSize(1, 1); }

    void SetSize(int wide, int high) {
        room_.ScreensWide = wide;
        room_.ScreensHigh = high;
        // A screen is 16 by 16 blocks, with one tile word and one BTS byte for each.
        room_.Level.Layer1Tiles.resize(256 * wide * high);
        room_.Level.BTSBytes.resize(256 * wide * high);
    }

    // The word holds the type in its top 4 bits, then the flips down and across, then 10 bits of
    // block number.
    void Put(int block, int word, int bts = 0) {
        room_.Level.Layer1Tiles[block] = {std::uint16_t(word)};
        room_.Level.BTSBytes[block] = BTSValue(bts);
    }

    QImage Draw(QRect area = {0, 0, 48, 48}) { return renderer_.DrawRoom(room_, sheet_, options_, area); }
    QImage DrawAll() { return Draw(RoomRect(room_, options_.TileSize)); }

    Room room_;
    GraphicSheet sheet_{TestSet(), Brightness::Normal, false};
    ViewOptions options_;
    RoomRenderer renderer_{Icons()};
};

TEST_F(RoomRendererTest, FlipsOfABlockCombineWithFlipsOfATile) {
    for (const int scale : {1, 2}) {
        options_.TileSize = 16 * scale;
        for (int flips = 0; flips < 16; ++flips) {
            const int tile_flips = flips % 4;
            const int block_flips = flips / 4;
            // The tile's flip works within 8 pixels and the block's within 16. With flips = 5 both
            // go across: 1 becomes 6, then 15 - 6 = 9, so the dot is at (9, 2) of the block.
            QPoint dot(tile_flips & 1 ? 6 : 1, tile_flips & 2 ? 5 : 2);
            if (block_flips & 1) dot.setX(15 - dot.x());
            if (block_flips & 2) dot.setY(15 - dot.y());

            Put(17, 0x8000 | block_flips << 10 | (1 + tile_flips));
            // Block 17 is the second of the second row, hence the 16 pixels added each way.
            EXPECT_EQ(Extent(Draw({0, 0, 64, 64}), kWhite),
                      QRect((dot + QPoint(16, 16)) * scale, QSize(scale, scale)))
                << flips;
        }
    }
}

TEST_F(RoomRendererTest, Layer2ShowsThroughLayer1AndEitherCanBeHidden) {
    Put(0, 1);
    room_.Level.AddLayer2();
    // The type bits 0xF belong to layer 1's meaning only; here they must not bring up a frame at
    // (0, 0).
    room_.Level.Layer2Tiles[0] = {0xF305};
    for (int shown = 0; shown < 4; ++shown) {
        options_.ShowLayer1 = shown & 1;
        options_.ShowLayer2 = shown & 2;
        const QRgb behind = options_.ShowLayer2 ? kBlue : kBlack;
        EXPECT_EQ(Draw().pixel(0, 0), behind);
        EXPECT_EQ(Draw().pixel(1, 2), options_.ShowLayer1 ? kWhite : behind);
    }
}

TEST_F(RoomRendererTest, ShrinkingAveragesAndNoSizeLeavesSeams) {
    Put(0, 1);
    room_.Level.AddLayer2();
    room_.Level.Layer2Tiles[0] = {0x305};
    options_.TileSize = 8;
    // The white pixel is averaged with three blue ones from layer 2: 255 / 4 = 63 for red and
    // green. Layer 1 must therefore be laid over layer 2 before shrinking.
    EXPECT_EQ(Draw().pixel(0, 1), qRgb(63, 63, 255));

    Put(0, 0x305);
    for (int size = 4; size <= 32; size += 4) {
        options_.TileSize = size;
        EXPECT_EQ(Sketch(Draw(), kBlue).join("").count('#'), size * size);
        EXPECT_EQ(Extent(Draw(), kBlue), QRect(0, 0, size, size));
    }
}

TEST_F(RoomRendererTest, AnotherSheetIsNoticed) {
    Put(0, 0x305);
    Draw();
    // Assigned to the same object, so the renderer cannot go by the sheet's address. The Draw
    // before it is needed to give the renderer something stale to keep.
    sheet_ = GraphicSheet(TestSet(), Brightness::Blazing, false);
    EXPECT_EQ(Draw().pixel(0, 0), qRgb(42, 42, 255));
}

TEST_F(RoomRendererTest, BlackLiesOutsideTheRoomAndPastTheLevelData) {
    // One full row and two blocks of the next, although the room still claims 256 blocks.
    room_.Level.Layer1Tiles.assign(18, {0x305});
    room_.Level.BTSBytes.resize(18);
    QImage buffer(400, 400, QImage::Format_RGB32);
    buffer.fill(kWhite);
    renderer_.DrawRoom(room_, sheet_, options_, {-10, -20, 300, 310}, buffer);
    // The area starts 10 left of and 20 above the room, which so begins at (10, 20) in the buffer.
    // Pixels beyond 300 by 310 must stay as they were.
    EXPECT_EQ(Extent(buffer, kBlack), QRect(0, 0, 300, 310));
    EXPECT_EQ(Extent(buffer.copy(0, 0, 300, 310), kWhite), QRect());
    EXPECT_EQ(Extent(buffer, kBlue), QRect(10, 20, 256, 32));
    EXPECT_EQ(buffer.pixel(10 + 32, 20 + 16), kBlack);

    options_ = {.TileSize = 32, .ShowScrollAreas = true, .MarkedType = BlockType::Air};
    for (const QSize screens : {QSize(0, 0), QSize(0, 3), QSize(3, 0), QSize(255, 255)}) {
        room_.ScreensWide = screens.width();
        room_.ScreensHigh = screens.height();
        const QPoint end = RoomRect(room_, 32).bottomRight();
        // Looks 4 pixels in from the last corner. With 255 by 255 screens that block is far past
        // the 18 stored ones.
        EXPECT_EQ(Draw({end - QPoint(8, 8), QSize(16, 16)}).pixel(4, 4), kBlack);
    }
}

TEST_F(RoomRendererTest, EachKindOfBlockHasItsMarks) {
    enum Box { kNone, kSingle, kDouble };
    // Icon is -1 where none is drawn. A double frame is a red one with a yellow one inside it.
    const struct {
        int Type, Value, Icon;
        Box Frame;
        bool Digits;
    } cases[] = {
        {0x0, 0x00, -1, kNone, false},  {0x0, 0x08, -1, kNone, true},    {0xC, 0x00, -1, kDouble, false},
        {0xC, 0x04, -1, kSingle, true}, {0xC, 0x08, 1, kDouble, false},  {0xC, 0x0B, 0, kSingle, false},
        {0xB, 0x0B, 8, kNone, false},   {0xB, 0x0F, 2, kSingle, false},  {0xE, 0x01, 3, kDouble, false},
        {0xE, 0x00, -1, kNone, false},  {0xF, 0x00, -1, kDouble, false}, {0x3, 0x09, 5, kNone, false},
        {0x3, 0x84, -1, kNone, true},   {0x3, 0x85, 6, kNone, false},    {0xA, 0x0F, 7, kNone, false},
        {0x1, 0x03, -1, kNone, false},  {0x9, 0x03, -1, kNone, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Type << " " << c.Value);
        Put(0, c.Type << 12, c.Value);
        const QImage image = Draw();
        for (int icon = 0; icon < 9; ++icon) EXPECT_EQ(image.pixel(5, 5) == IconColor(icon), icon == c.Icon);
        EXPECT_EQ(image.pixel(0, 0) == kRed && image.pixel(15, 15) == kRed, c.Frame != kNone);
        EXPECT_EQ(image.pixel(14, 14) == kYellow, c.Frame == kDouble);
        // The outer two pixels are left out, so that the red of a frame does not count as digits.
        EXPECT_EQ(Extent(image.copy(2, 2, 12, 12), kRed).isValid(), c.Digits);
    }
    // The last case above has left digits in block 0, so there is something to hide.
    options_.ShowBTS = false;
    EXPECT_EQ(Extent(Draw(), kRed), QRect());
}

TEST_F(RoomRendererTest, DigitsAreRedOverTheirShadow) {
    Put(0, 0x8305, 0x1F);
    options_.TileSize = 8;
    // Each digit is 3 by 5 pixels with an empty column between them; these rows read 1F.
    EXPECT_EQ(Sketch(Draw({1, 1, 7, 5}), kRed).join(' '), ".#..### ##..#.. .#..##. .#..#.. ###.#..");
    options_.TileSize = 16;
    const QImage block = Draw({0, 0, 16, 16});
    EXPECT_EQ(Extent(block, kRed), QRect(1, 1, 13, 7));
    // The block is blue all over, so black comes from the shadow alone, one pixel right of and
    // below the last red one at (13, 7).
    EXPECT_EQ(Extent(block, kBlack).bottomRight(), QPoint(14, 8));
}

TEST_F(RoomRendererTest, DoorsHaveTwoFramesAndFFACircle) {
    Put(0, 0x9000);
    EXPECT_EQ(Extent(Draw(), kDoorFrame), QRect(1, 1, 14, 14));
    // Columns 1 and 14 belong to the outer frame, 3 and 12 to the inner one.
    EXPECT_EQ(Sketch(Draw({0, 8, 16, 1}), kDoorFrame)[0], ".#.#........#.#.");

    Put(0, 0x5000, 0xFF);
    EXPECT_EQ(Sketch(Draw({7, 9, 3, 2}), kGreen).join(' '), ".#. ...");
}

TEST_F(RoomRendererTest, AnIconCoversItsBlockUnlessTransparentAndIsReplacedByDigitsWhenMissing) {
    Put(0, 0x3305, 0x08);
    EXPECT_EQ(Draw().pixel(8, 8), kBlack);
    options_.TransparentBTS = true;
    EXPECT_EQ(Draw().pixel(8, 8), kBlue);
    // The transparent icon is combined with the block by a bitwise or, which is why black leaves
    // the blue at (8, 8) unchanged.
    EXPECT_EQ(Draw().pixel(0, 0), IconColor(4) | kBlue);

    renderer_ = RoomRenderer(QImage());
    EXPECT_TRUE(Extent(Draw(), kRed).isValid());
}

TEST_F(RoomRendererTest, SpansAreDottedOverTheirNeighbours) {
    // Filled neighbours would cover the part of a span that lies over them if they were drawn
    // after it.
    for (const int block : {1, 16, 17}) Put(block, 0x305);
    const struct {
        int Value;
        QSize Size;
        bool Double;
    } cases[] = {{1, {32, 16}, true},  {2, {16, 32}, true},  {3, {32, 32}, true},
                 {5, {32, 16}, false}, {6, {16, 32}, false}, {7, {32, 32}, false}};
    for (const auto& c : cases) {
        Put(0, 0x8000, c.Value);
        EXPECT_EQ(Extent(Draw(), kRed), QRect({0, 0}, c.Size));
        EXPECT_EQ(Extent(Draw(), kYellow), c.Double ? QRect({1, 1}, c.Size - QSize(2, 2)) : QRect());
        EXPECT_EQ(Sketch(Draw({0, 0, 8, 1}), kRed)[0], "##..##..");
    }
}

TEST_F(RoomRendererTest, OnlyBlocksOfTheMarkedTypeGetTheMarker) {
    Put(17, 0x8000);
    Put(18, 0x7000);
    options_.ShowBTS = false;
    options_.MarkedType = BlockType::Solid;
    // The marker leaves out the block's first row and column, and must not run into block 18
    // beside it, which has another type.
    EXPECT_EQ(Extent(Draw(), kMarker), QRect(17, 17, 15, 15));
    EXPECT_EQ(Sketch(Draw({16, 24, 16, 1}), kMarker)[0], ".#.#.........#.#");
    EXPECT_EQ(Draw().pixel(16 + 2, 16 + 5), kMarker) << "the circle";
}

TEST_F(RoomRendererTest, ScrollAreasShowEachScreensValue) {
    SetSize(3, 2);
    room_.ScrollValues = {ScrollValue::Red, ScrollValue(7), ScrollValue::Blue, ScrollValue::Green};
    options_.TileSize = 4;
    EXPECT_EQ(Extent(DrawAll(), kRed), QRect());

    options_.ScrollEditor = true;
    // Screens are 16 * 4 = 64 pixels wide and numbered across, then down: value 3 belongs to the
    // first screen of the second row. Value 7 and the two screens without a value must not borrow
    // these colours.
    EXPECT_EQ(Extent(DrawAll(), kRed), QRect(1, 1, 63, 63));
    EXPECT_EQ(Extent(DrawAll(), kBlue), QRect(129, 1, 63, 63));
    EXPECT_EQ(Extent(DrawAll(), kGreen), QRect(1, 65, 63, 63));

    options_.ScrollEditor = false;
    options_.ShowScrollAreas = true;
    room_.ScrollValues.clear();
    EXPECT_EQ(Extent(DrawAll(), qRgb(120, 120, 120)), QRect(1, 1, 191, 127));
    // Column 64 lies between the frames, which cover 1 to 63 and start again at 65. With no stored
    // values, ScrollPointer decides the colour here.
    EXPECT_EQ(DrawAll().pixel(64, 70), qRgb(0, 0, 250));
    room_.CurrentState.ScrollPointer = 1;
    EXPECT_EQ(DrawAll().pixel(64, 70), qRgb(0, 250, 0));
}

TEST_F(RoomRendererTest, ARectangleIsThatPartOfTheWholeRoom) {
    std::mt19937 random(1);
    const auto below = [&](int limit) { return int(random() % limit); };
    SetSize(2, 2);
    room_.Level.AddLayer2();
    for (int block = 0; block < 1024; ++block) {
        // Half the blocks are slopes with any BTS value; the others keep to low values, among
        // which are those that span several blocks.
        const int type = below(2) ? 1 : below(16);
        Put(block, type << 12 | below(4) << 10 | below(5), below(type == 1 ? 256 : 16));
        room_.Level.Layer2Tiles[block].bits = below(2) ? 0x305 : 0;
    }
    options_ = {.TransparentBTS = true, .ShowScrollAreas = true, .MarkedType = BlockType::Shot};
    for (int size = 4; size <= 32; size += 4) {
        options_.TileSize = size;
        const QImage whole = DrawAll();
        for (int i = 0; i < 200; ++i) {
            // Starts inside the room, so the cut with the whole image is never empty. Marks
            // reaching in from blocks outside the area must be drawn too.
            const QRect area =
                whole.rect() & QRect(below(32 * size), below(32 * size), 1 + below(50), 1 + below(50));
            ASSERT_TRUE(Draw(area) == whole.copy(area)) << size << ": " << testing::PrintToString(area);
        }
    }
}

TEST_F(RoomRendererTest, NoMarkReachesFurtherThanPromised) {
    // Column 8 of row 8, away from the edges of the room.
    constexpr int kBlock = 8 * 16 + 8;
    for (int size = 4; size <= 32; size += 4) {
        const QRect block = BlockRect(room_, kBlock, size);
        const QRect promised = WithMarks(block, size);
        // Four spare pixels on each side catch a mark that goes too far; the raster is limited to
        // this rectangle.
        const QRect around = promised.adjusted(-4, -4, 4, 4);
        QImage image(around.size(), QImage::Format_RGB32);
        image.fill(kWhite);
        const Raster raster(image, around.topLeft(), around);
        const QImage untouched = image.copy();

        BTSOverlay overlay(Icons(), size);
        for (const BlockType type : {BlockType::Slope, BlockType::Door, BlockType::Shot}) {
            for (int value = 0; value < 256; ++value) {
                overlay.DrawBTS(raster, block.topLeft(), type, BTSValue(value), false);
                overlay.DrawBTSBlockSpan(raster, block.topLeft(), type, BTSValue(value));
            }
        }
        // Painting the promised part white again leaves only stray marks as a difference from the
        // untouched copy.
        raster.Fill(promised, kWhite);
        EXPECT_TRUE(image == untouched) << size;
    }
}

}  // namespace
}  // namespace telvo
