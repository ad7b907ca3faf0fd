/*
 * Draws a rectangle of a room in passes that paint over one another: layers, then marks, then
 * scroll areas. DrawRoom first makes the buffer large enough and blackens the area if part of it
 * lies outside the room. All passes share one Raster, whose clip is the part of the area inside
 * the room. ForEachCell turns that clip into block indexes for both the layers and the marks.
 */
#include "graphics/room_renderer.h"

#include <iterator>
#include <utility>
#include <vector>

#include "graphics/scroll_areas.h"

namespace telvo {
namespace {

/// Lays a row of premultiplied pixels over another, and both over black.
void Blend(const QRgb* front, const QRgb* back, int count, QRgb* out) {
    for (int x = 0; x < count; ++x) {
        // Counting from 256 lets a shift by 8 do the division. Alpha 0 gives 256 and keeps the
        // back as it is; alpha 255 gives 1, and 255 * 1 >> 8 is 0.
        const QRgb through = 256 - qAlpha(front[x]);
        // Red and blue share one multiplication, as the gap between them has room for the product.
        // The mask drops the fractions, which would otherwise spill into the channel below.
        const QRgb red_blue = (back[x] & 0xFF00FF) * through & 0xFF00FF00;
        const QRgb green = (back[x] & 0x00FF00) * through & 0x00FF0000;
        // No channel can carry into the next: a premultiplied one is at most alpha, and the back
        // adds at most 255 - alpha. The last step makes the pixel opaque.
        out[x] = (front[x] + ((red_blue | green) >> 8)) | kBlack;
    }
}

/// Calls `visit` with the index and the top left pixel of each of the room's cells that `pixels` touches.
void ForEachCell(const Room& room, QRect pixels, int tile_size, auto visit) {
    const QRect cells = CellsUnder(pixels & RoomRect(room, tile_size), tile_size);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            visit(room.BlockAt(column, row), QPoint(column, row) * tile_size);
        }
    }
}

}  // namespace

QRect RoomRect(const Room& room, int tile_size) {
    return {0, 0, room.RoomWidthBlocks() * tile_size, room.RoomHeightBlocks() * tile_size};
}

QRect BlockRect(const Room& room, int block, int tile_size) {
    const int width = room.RoomWidthBlocks();
    // An empty room would otherwise cause a division by zero below.
    if (width == 0) return {};
    // In a room 32 blocks wide, block 70 is in column 6 of row 2, so at tile size 16 it starts at
    // (96, 32).
    return {block % width * tile_size, block / width * tile_size, tile_size, tile_size};
}

QRect WithMarks(QRect blocks, int tile_size) {
    return blocks + BTSOverlay::Reach(tile_size);
}

RoomRenderer::RoomRenderer(QImage special_icons) : special_icons_(std::move(special_icons)) {}

QImage RoomRenderer::DrawRoom(const Room& room, const GraphicSheet& sheet, const ViewOptions& options,
                              QRect area) {
    QImage image;
    DrawRoom(room, sheet, options, area, image);
    return image;
}

void RoomRenderer::DrawRoom(const Room& room, const GraphicSheet& sheet, const ViewOptions& options,
                            QRect area, QImage& buffer) {
    if (area.isEmpty()) return;
    if (buffer.format() != QImage::Format_RGB32 || buffer.width() < area.width() ||
        buffer.height() < area.height()) {
        // Grows but never shrinks either side: a buffer of 300 x 100 asked for 200 x 200 becomes
        // 300 x 200.
        buffer = QImage(area.size().expandedTo(buffer.size()), QImage::Format_RGB32);
    }
    const Raster raster(buffer, area.topLeft(), area & RoomRect(room, options.TileSize));
    // Pixels outside the room are reached by no later pass, and a used buffer still holds an older
    // drawing there. Inside the clip DrawLayers overwrites every pixel, so no fill is needed when
    // the two are equal.
    if (raster.Clip() != area) Raster(buffer, area.topLeft(), area).Fill(area, kBlack);
    // ForEachCell relies on this: division rounds towards zero, so the right edge -1 of an empty
    // rectangle would count as column 0.
    if (raster.Clip().isEmpty()) return;

    blocks_.Use(sheet, options.TileSize);
    DrawLayers(raster, room, options);
    if (options.ShowBTS || options.MarkedType) DrawMarks(raster, room, options);
    if (options.ShowScrollAreas || options.ScrollEditor) DrawScrollAreas(raster, room, options.TileSize);
}

void RoomRenderer::DrawLayers(const Raster& raster, const Room& room, const ViewOptions& options) {
    const int size = options.TileSize;
    ForEachCell(room, raster.Clip(), size, [&](int block, QPoint corner) {
        const auto pixels = [&](bool shown, const std::vector<BlockWord>& layer) {
            // A layer that is hidden or too short for this block counts as transparent.
            return (shown && block < std::ssize(layer) ? blocks_.Block(layer[block]) : blocks_.Blank())
                .data();
        };
        const QRgb* front = pixels(options.ShowLayer1, room.Level.Layer1Tiles);
        // `front` stays valid here, because Block fills a single slot and does not resize the list
        // of slots.
        const QRgb* back = pixels(options.ShowLayer2, room.Level.Layer2Tiles);

        const QRect seen = QRect(corner, QSize(size, size)) & raster.Clip();
        for (int y = seen.top(); y <= seen.bottom(); ++y) {
            // The first visible pixel within the block: with the corner at (32, 16), size 16 and a
            // visible part from (35, 18), it is 2 * 16 + 3 = 35.
            const int start = (y - corner.y()) * size + seen.left() - corner.x();
            Blend(front + start, back + start, seen.width(), raster.At(seen.left(), y));
        }
    });
}

void RoomRenderer::DrawMarks(const Raster& raster, const Room& room, const ViewOptions& options) {
    const int size = options.TileSize;
    if (!overlay_ || overlay_->TileSize() != size) overlay_.emplace(special_icons_, size);

    // Marks that reach to the right come in from the left, and so on.
    const QMargins reach = BTSOverlay::Reach(size);
    const QRect nearby = raster.Clip().adjusted(-reach.right(), -reach.bottom(), reach.left(), reach.top());
    const LevelData& level = room.Level;
    const auto for_each_block = [&](auto draw) {
        ForEachCell(room, nearby, size, [&](int block, QPoint corner) {
            if (level.Contains(block)) draw(corner, level.Layer1Tiles[block].Type(), level.BTSBytes[block]);
        });
    };

    for_each_block([&](QPoint corner, BlockType type, BTSValue value) {
        if (options.ShowBTS) overlay_->DrawBTS(raster, corner, type, value, options.TransparentBTS);
        if (type == options.MarkedType) overlay_->DrawTypeMarker(raster, corner);
    });
    if (!options.ShowBTS) return;
    // A second pass, so that the marks of blocks visited later cannot cover the spans.
    for_each_block([&](QPoint corner, BlockType type, BTSValue value) {
        overlay_->DrawBTSBlockSpan(raster, corner, type, value);
    });
}

}  // namespace telvo
