/*
 * Outlines each screen that the clip touches, in a colour looked up by its scroll value. Without
 * scroll data each gets a grey box and a frame, blue when the scroll pointer is zero and green
 * otherwise.
 */
#include "graphics/scroll_areas.h"

#include <cstddef>
#include <iterator>

namespace telvo {
namespace {

/// By `ScrollValue`.
constexpr QRgb kScrollColors[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)};
constexpr QRgb kNoScrollData = qRgb(120, 120, 120);
constexpr QRgb kAllBlue = qRgb(0, 0, 250);
constexpr QRgb kAllGreen = qRgb(0, 250, 0);

}  // namespace

void DrawScrollAreas(const Raster& raster, const Room& room, int tile_size) {
    const int side = tile_size * kScreenBlocks;
    const QRect screens = CellsUnder(raster.Clip(), side);
    for (int row = screens.top(); row <= screens.bottom(); ++row) {
        for (int column = screens.left(); column <= screens.right(); ++column) {
            // Starts one pixel in, which leaves room for the frame. At side 256 the box spans 1 to
            // 255 and the frame 0 to 256, sharing its last column with the next screen.
            const QRect box(column * side + 1, row * side + 1, side - 1, side - 1);
            const std::size_t screen = row * room.ScreensWide + column;
            if (!room.HasScrollData()) {
                raster.Outline(box, kNoScrollData);
                raster.Outline(box.adjusted(-1, -1, 1, 1),
                               room.CurrentState.ScrollPointer == 0 ? kAllBlue : kAllGreen);
            } else if (screen < room.ScrollValues.size()) {
                const auto value = std::size_t(room.ScrollValues[screen]);
                // A value beyond the table gets no box.
                if (value < std::size(kScrollColors)) raster.Outline(box, kScrollColors[value]);
            }
        }
    }
}

}  // namespace telvo
