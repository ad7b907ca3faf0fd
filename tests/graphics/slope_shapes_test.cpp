#include "graphics/slope_shapes.h"

#include <vector>

#include <gtest/gtest.h>

#include "pixels.h"

namespace telvo {
namespace {

QImage Diagram(int value, int size, SlopeUse use = SlopeUse::RoomView) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kBlack);
    SlopeDiagram(BTSValue(value), size, use).Print(Raster(image), {});
    return image;
}

TEST(SlopeShapes, DiagramsAreMirroredByTheRuleOrByTheirExceptions) {
    const struct {
        int Value;
        const char* Rows;
    } cases[] = {
        {0x12, ".......# ......## .....#.# ....#..# ...#...# ..#....# .#.....# ########"},
        {0x52, "#....... ##...... #.#..... #..#.... #...#... #....#.. #.....#. ########"},
        {0x92, "######## .#.....# ..#....# ...#...# ....#..# .....#.# ......## .......#"},
        {0xD2, "######## #.....#. #....#.. #...#... #..#.... #.#..... ##...... #......."},
        // The middle stays where it is, so a mirrored half is one pixel larger.
        {0x07, "........ ........ ........ ........ ######## #......# #......# ########"},
        {0x87, "######## #......# #......# #......# ######## ........ ........ ........"},
        {0x43, "####.... ####.... ####.... ####.... ######## ######## ######## ########"},
        {0x05, "........ ........ ........ ....#... ...##... ..#..#.. .#....#. ########"},
        {0x85, "######## .#....#. ..#..#.. ...##... ....#... ........ ........ ........"},
        {0xC5, "######## .#...#.. ..#.#... ...#.... ....#... ........ ........ ........"},
        {0x14, "........ ........ ........ ........ .......# ......## .....#.# ....####"},
        {0x54, "........ ........ ........ #....... ##...... #.#..... #..#.... #####..."},
        {0x94, "....#### .....#.# ......## .......# ........ ........ ........ ........"},
        {0xD4, "#####... #..#.... #.#..... ##...... #....... ........ ........ ........"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sketch(Diagram(c.Value, 8), kGreen).join(' '), c.Rows) << std::hex << c.Value;
        EXPECT_EQ(Sketch(Diagram(c.Value | 0x20, 8), kYellow).join(' '), c.Rows) << std::hex << c.Value;
    }
}

TEST(SlopeShapes, FixedStepsFallWhereTheyFallAndTheFarEdgeFollowsTheCell) {
    // Points of a cell at (0, 0), worked out from the segments of the shapes, which may lie outside it.
    const struct {
        int Value, Size;
        std::vector<QPoint> Lit, Dark;
    } cases[] = {
        // 1F mirrored both ways: the left and top edges, a slant from (15, 0) to (10, 15) and the
        // bottom from there.
        {0xFF, 16, {{0, 0}, {0, 15}, {15, 0}, {12, 9}, {10, 15}}, {{15, 15}, {11, 15}, {15, 8}}},
        // 17 mirrored across: its right edge runs only from the middle down.
        {0x57, 16, {{0, 0}, {0, 15}, {15, 8}, {15, 15}, {7, 15}}, {{15, 7}, {15, 0}, {8, 0}}},
        // 1A's edge ends one pixel above the cell.
        {0x1A, 16, {{15, 15}, {15, -1}, {0, 5}, {15, 0}}, {{15, -2}, {0, 4}}},
        // 0E climbs in steps of 4 pixels whatever the cell: at 8 they leave it upwards and rightwards.
        {0x0E, 8, {{0, 7}, {0, 3}, {4, -1}, {8, -5}, {12, -8}, {7, -8}}, {{0, -1}, {7, -9}, {13, -8}}},
        {0x11, 8, {{8, 0}, {12, 7}, {4, 7}}, {{13, 0}, {8, 8}, {3, 4}}},
        // The bend of 0F at two thirds of the cell, or one third when flipped down.
        {0x0F, 28, {{14, 19}}, {{14, 18}, {14, 20}}},
        {0x8F, 20, {{10, 7}}, {{10, 6}, {10, 8}}},
    };
    for (const auto& c : cases) {
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(kBlack);
        const QPoint origin(-24, -24);
        SlopeDiagram(BTSValue(c.Value), c.Size, SlopeUse::RoomView)
            .Print(Raster(image, origin, QRect(origin, image.size())), {});
        const QRgb color = c.Value & 0x20 ? kYellow : kGreen;
        for (const QPoint point : c.Lit) {
            EXPECT_EQ(image.pixel(point - origin), color)
                << std::hex << c.Value << std::dec << " at " << point.x() << ", " << point.y();
        }
        for (const QPoint point : c.Dark) {
            EXPECT_EQ(image.pixel(point - origin), kBlack)
                << std::hex << c.Value << std::dec << " at " << point.x() << ", " << point.y();
        }
    }
}

TEST(SlopeShapes, SomeFlipsChangeNothing) {
    for (const int value : {0x45, 0x90, 0xD0, 0x51, 0xD1}) {
        EXPECT_EQ(Diagram(value, 16), Diagram(value & 0x1F, 16)) << std::hex << value;
    }
}

TEST(SlopeShapes, TheBendOfShape0FLiesAtAThird) {
    EXPECT_EQ(Diagram(0x0F, 16).pixel(8, 11), kGreen);
    EXPECT_EQ(Diagram(0x8F, 16).pixel(8, 5), kGreen);
    EXPECT_EQ(Diagram(0x8F, 24).pixel(12, 8), kGreen);
}

TEST(SlopeShapes, OnlyTheRoomViewMovesTheYellowLid) {
    const auto inner_line = [](int value, SlopeUse use) {
        return Extent(Diagram(value, 16, use).copy(8, 1, 1, 14), value & 0x20 ? kYellow : kGreen).top() + 1;
    };
    for (const int shape : {0x08, 0x0D, 0x13}) {
        EXPECT_EQ(inner_line(shape, SlopeUse::RoomView), 2);
        EXPECT_EQ(inner_line(shape | 0x20, SlopeUse::Chooser), 2);
        EXPECT_EQ(inner_line(shape | 0x60, SlopeUse::RoomView), 1);
        EXPECT_EQ(inner_line(shape | 0xA0, SlopeUse::RoomView), 14);
    }
}

TEST(SlopeShapes, TheChooserShowsAPageInRowsOfEight) {
    const QImage page = DrawSlopeChooser(0xC0);
    ASSERT_EQ(page.size(), QSize(128, 128));
    EXPECT_EQ(Sketch(page.copy(32, 32, 16, 16), kGreen), Sketch(Diagram(0xD2, 16), kGreen));
    EXPECT_EQ(Sketch(page.copy(112, 112, 16, 16), kYellow), Sketch(Diagram(0xFF, 16), kYellow));
    EXPECT_EQ(page.pixel(127, 127), qRgb(64, 64, 64));
}

}  // namespace
}  // namespace telvo
