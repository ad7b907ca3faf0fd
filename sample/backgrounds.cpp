#include <cstdint>
#include <vector>

#include "block_art.h"
#include "free_space.h"
#include "game/tilemap_word.h"
#include "game_facts.h"
#include "room/state_record.h"
#include "rooms.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr PcOffset kBackgroundMaps = 0x1CA634;  // $B9:A634
constexpr PcOffset kBGData = 0x7B800;           // $8F:B800
constexpr PcOffset kBGDataEnd = 0x7BE3F;        // $8F:BE3F
constexpr std::uint16_t kWorkRam = 0x4000;      // $7E:4000
constexpr std::uint16_t kLayer2Map = 0x4800;
constexpr int kPageWords = 1024;

constexpr int kNorfair = 2;
constexpr int kTourian = 5;

/// The backdrop of every set, with a pillar after each `spacing` blocks.
Bytes Map(int pages, int spacing) {
    std::vector<TilemapWord> words(pages * kPageWords);
    for (int i = 0; TilemapWord & word : words) {
        const int x = i % 32, y = i / 32;
        const bool pillar = (x / 2 + i / kPageWords) % spacing == 2;
        const int backdrop = kBackdrop + y / 2 % kBackdropBlocks * kBackdropBlocks + x / 2 % kBackdropBlocks;
        word.SetTile((pillar ? kPillar : backdrop) * 4 + y % 2 * 2 + x % 2);
        word.SetPalette(pillar ? kRockRow : kBackdropRow);
        ++i;
    }
    return Encode(words);
}

/// Unpack the map into work RAM, copy it into video memory, end.
Bytes Instructions(PcOffset map, int pages) {
    return Encode(std::uint16_t(0x0004), PcToSnes(map), kWorkRam, std::uint16_t(0x0002),
                  SnesAddress{0x7E, kWorkRam}, kLayer2Map, std::uint16_t(pages * kPageWords * 2),
                  std::uint16_t(0));
}

/// Without one, the level data is a size word, that many bytes of layer 1 and half as many of BTS.
bool HasLayer2(const RomImage& image, const RoomFacts& room) {
    const Bytes level = image.Decompress(room.LevelData).Data;
    return std::ssize(level) > 2 + Decode<std::uint16_t>(level) * 3 / 2;
}

}  // namespace

/// Each area from Norfair to Tourian gets a background, for its rooms of one state and no layer 2.
void AddBackgrounds(RomImage& image) {
    Stretch bg_data(image, kBGData, kBGDataEnd);
    PcOffset map = kBackgroundMaps;
    for (int area = kNorfair; area <= kTourian; ++area) {
        const int pages = 1 + area % 2;
        const Bytes stream = RecompressBytes(Map(pages, area + 3));
        PlaceBytes(image, map, stream);
        const std::uint16_t pointer = bg_data.Add(Instructions(map, pages));
        map += int(stream.size());

        for (const RoomFacts& room : RoomTable()) {
            if (room.Area != area || room.StateCount > 1 || HasLayer2(image, room)) continue;
            EditOnlyState(image, room.Id, [&](StateRecord& state) { state.BGDataPointer = pointer; });
        }
    }
}

}  // namespace telvo::sample
