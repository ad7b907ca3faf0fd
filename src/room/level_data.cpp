/*
 * Converts between a decompressed level block and the separate arrays of `LevelData`, and changes
 * the size and layers of those arrays. The size word alone fixes where each part starts, and the
 * length of the block tells whether a layer 2 and a tail are present. `Tail` and `EndsAtLayer2`
 * remember how the block ended, which decides whether encoding appends a zero.
 */
#include "room/level_data.h"

#include "base/error.h"
#include "rom/codec.h"
#include "rom/record.h"

// The block is a word with the size of layer 1 in bytes, layer 1, one BTS for each block, and then
// layer 2 if it goes on.

namespace telvo {
namespace {

constexpr int kLargestLayerSize = 0x7FFF;

}  // namespace

void LevelData::AddLayer2() {
    if (HasLayer2()) return;
    // The new blocks are zero words. Without any blocks in layer 1 the result stays empty, and
    // `HasLayer2` stays false.
    Layer2Tiles.resize(Layer1Tiles.size());
    EndsAtLayer2 = false;
}

void LevelData::RemoveLayer2() {
    Layer2Tiles.clear();
    Tail.clear();
    EndsAtLayer2 = false;
}

void LevelData::Resize(int block_count) {
    Layer1Tiles.resize(block_count);
    BTSBytes.resize(block_count);
    if (HasLayer2()) Layer2Tiles.resize(block_count);
    // The tail belonged to the old layout. With it and the flag cleared, a remaining layer 2 is
    // encoded with a trailing zero.
    Tail.clear();
    EndsAtLayer2 = false;
}

std::size_t LeastLevelDataSize(ByteSpan bytes) {
    // The size word counts bytes, two to a block: 0x0200 means 256 blocks and a least size of 2 +
    // 3 * 256 = 770.
    const std::size_t count = Decode<std::uint16_t>(bytes) / 2;
    return 2 + 3 * count;
}

LevelData DecodeLevelData(ByteSpan bytes) {
    const std::size_t count = Decode<std::uint16_t>(bytes) / 2;
    const std::size_t bts_start = 2 + 2 * count;
    const std::size_t layer2_start = LeastLevelDataSize(bytes);
    const std::size_t tail_start = layer2_start + 2 * count;

    LevelData level;
    level.Layer1Tiles = DecodeArray<BlockWord>(bytes, 2, count);
    level.BTSBytes = DecodeArray<BTSValue>(bytes, bts_start, count);
    // A single byte past the BTS is enough to make a layer 2 of full length, so it always matches
    // layer 1.
    if (bytes.size() > layer2_start) level.Layer2Tiles = DecodeArray<BlockWord>(bytes, layer2_start, count);
    if (bytes.size() > tail_start) level.Tail.assign(bytes.begin() + tail_start, bytes.end());
    level.EndsAtLayer2 = level.HasLayer2() && level.Tail.empty();
    return level;
}

Bytes EncodeLevelData(const LevelData& level) {
    const int layer_size = level.BlockCount() * kStoredSize<BlockWord>;
    Bytes bytes =
        Encode(std::uint16_t(layer_size), level.Layer1Tiles, level.BTSBytes, level.Layer2Tiles, level.Tail);
    if (level.HasLayer2() && level.Tail.empty() && !level.EndsAtLayer2) bytes.push_back(0);

    // The size word was already cut to 16 bits above, but throwing here keeps a wrapped value from
    // being returned.
    if (layer_size > kLargestLayerSize || bytes.size() > kLargestBlock) {
        throw Error(QString("The level data is too large to be stored: %1 blocks%2.")
                        .arg(level.BlockCount())
                        .arg(level.HasLayer2() ? " with a layer 2" : ""));
    }
    return bytes;
}

}  // namespace telvo
