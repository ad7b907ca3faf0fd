/*
 * Times the way from a ROM image to a drawn room: building a graphic sheet, drawing a view of a
 * small and a huge room, and drawing with a new renderer in each round. Images, rooms and icons
 * are made before the loops, so that disk access and set-up stay out of the figures. The drawing
 * benchmarks take either the random room of `BusyRoom` or the largest room of the sample image.
 */
#include <cstdint>
#include <cstring>
#include <random>

#include <QImage>

#include "graphics/room_renderer.h"
#include "rom/rom_file.h"
#include "room/room_loader.h"
#include "support/paths.h"
#include "support/sample_rooms.h"
#include "target.h"

namespace telvo {
namespace {

/// The largest that the room view can be.
constexpr QRect kView(0, 0, 1536, 1280);
// With 16 blocks to a screen and a tile size of 16, 6 x 256 = 1536 and 5 x 256 = 1280, just the
// size of `kView`.
constexpr QSize kJustTheView(6, 5);
constexpr QSize kLargestHeader(255, 255);

RomImage SampleImage() {
    return RomFile(SampleImagePath()).Read();
}

GraphicSheet SheetOf(const RomImage& image, int set) {
    return {LoadGraphicSet(image, set, FindCRE(image, 0, false)), Brightness::Bright, false};
}

/// Busier than any real room: every block of the sheet on both layers, and a mark on every fourth.
Room BusyRoom(QSize screens) {
    Room room;
    room.ScreensWide = screens.width();
    room.ScreensHigh = screens.height();
    room.ScrollValues.assign(screens.width() * screens.height(), ScrollValue::Green);
    // The fixed seed gives the same room in every run, so that figures can be compared.
    std::mt19937 random(1);
    for (int block = 0; block < room.RoomWidthBlocks() * room.RoomHeightBlocks(); ++block) {
        // The mask leaves bit 11 clear and the other 15 bits random. For layer 2, 0x03FF keeps ten
        // bits, the numbers 0 to 1023.
        room.Level.Layer1Tiles.push_back({std::uint16_t(random() & 0xF7FF)});
        room.Level.Layer2Tiles.push_back({std::uint16_t(random() & 0x03FF)});
        // One block in four draws a value from 0 to 31; the others get 0 without a second draw.
        room.Level.BTSBytes.push_back(random() % 4 == 0 ? BTSValue(random() % 32) : 0);
    }
    return room;
}

ViewOptions AllOverlays(int tile_size) {
    return {.TileSize = tile_size, .ShowScrollAreas = true, .MarkedType = BlockType::Solid};
}

QImage SpecialIcons() {
    return QImage(SourcePath("files/bts_special.gif"));
}

/// Decompression included.
void BuildSheet(benchmark::State& state) {
    const RomImage image = SampleImage();
    for (auto _ : state) benchmark::DoNotOptimize(SheetOf(image, 1));
    SetTarget(state, 3);
}
BENCHMARK(BuildSheet);

/// The floor for the figures of `DrawView`.
void CopyAsManyPixels(benchmark::State& state) {
    QImage source(kView.size(), QImage::Format_RGB32);
    source.fill(Qt::gray);
    QImage target = source.copy();
    for (auto _ : state) {
        // The target is a copy of the source, so both have the same size in bytes. `ClobberMemory`
        // then keeps the compiler from dropping a copy that nobody reads.
        std::memcpy(target.bits(), source.constBits(), source.sizeInBytes());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyAsManyPixels);

void DrawView(benchmark::State& state, QSize screens) {
    const Room room = BusyRoom(screens);
    const GraphicSheet sheet = SheetOf(SampleImage(), 1);
    // The renderer and the buffer outlive the rounds, so what the first round has scaled can serve
    // the later ones.
    RoomRenderer renderer(SpecialIcons());
    QImage buffer;
    for (auto _ : state) renderer.DrawRoom(room, sheet, AllOverlays(16), kView, buffer);
    SetTarget(state, 8);
}
BENCHMARK_CAPTURE(DrawView, 30_screens, kJustTheView);
BENCHMARK_CAPTURE(DrawView, 65025_screens, kLargestHeader);

/// Nothing has been scaled yet, as after a change of the tile size.
void DrawViewForTheFirstTime(benchmark::State& state) {
    const Room room = BusyRoom(kJustTheView);
    const GraphicSheet sheet = SheetOf(SampleImage(), 1);
    const QImage icons = SpecialIcons();
    QImage buffer;
    for (auto _ : state) RoomRenderer(icons).DrawRoom(room, sheet, AllOverlays(16), kView, buffer);
}
BENCHMARK(DrawViewForTheFirstTime);

void DrawLargestRoomAtTileSize4(benchmark::State& state) {
    const RomImage image = SampleImage();
    const Room room = LoadRoomState(image, sample::kLargestRoom).Loaded;
    const GraphicSheet sheet = SheetOf(image, room.CurrentState.GraphicSet + 1);
    const QImage icons = SpecialIcons();
    for (auto _ : state) {
        // This call returns the picture instead of filling a buffer, and its rectangle takes in
        // the whole room, not just a view.
        benchmark::DoNotOptimize(
            RoomRenderer(icons).DrawRoom(room, sheet, AllOverlays(4), RoomRect(room, 4)));
    }
    SetTarget(state, 16);
}
BENCHMARK(DrawLargestRoomAtTileSize4);

}  // namespace
}  // namespace telvo
