#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace telvo {

/// A block is 16 pixels square in the game, and a screen is 16 blocks square.
inline constexpr int kBlockPixels = 16;
inline constexpr int kScreenBlocks = 16;

/// What a block of layer 1 does. Its BTS is the argument.
enum class BlockType : std::uint8_t {
    Air,
    Slope,
    AirFoolingXRay,
    Treadmill,
    ShootableAir,
    HorizontalExtension,
    UnusedAir,
    BombableAir,
    Solid,
    Door,
    Spike,
    Crumble,
    Shot,
    VerticalExtension,
    Grapple,
    Bomb,
};

using BTSValue = std::uint8_t;

/// One element of layer 1 or 2.
struct BlockWord {
    std::uint16_t bits = 0;

    constexpr int Number() const { return bits & 0x3FF; }
    constexpr bool FlippedAcross() const { return bits & 0x400; }
    constexpr bool FlippedDown() const { return bits & 0x800; }
    constexpr BlockType Type() const { return BlockType(bits >> 12); }

    constexpr void FlipAcross() { bits ^= 0x400; }
    constexpr void FlipDown() { bits ^= 0x800; }
    constexpr void SetType(BlockType type) { bits = std::uint16_t((bits & 0x0FFF) | int(type) << 12); }

    bool operator==(const BlockWord&) const = default;
};

/// The blocks of a room state, row by row. There may be more or fewer than the room's size calls for,
/// but the arrays are equally long.
struct LevelData {
    std::vector<BlockWord> Layer1Tiles;
    std::vector<BTSValue> BTSBytes;
    std::vector<BlockWord> Layer2Tiles;  ///< Empty when the room has no layer 2.
    Bytes Tail;                          ///< What was stored after layer 2.
    /// Whether layer 2 was stored with nothing after it. A new layout gets a trailing zero after its
    /// layer 2, but data the user only edited keeps its length.
    bool EndsAtLayer2 = false;

    int BlockCount() const { return int(Layer1Tiles.size()); }
    bool Contains(int block) const { return block >= 0 && block < BlockCount(); }
    bool HasLayer2() const { return !Layer2Tiles.empty(); }

    void AddLayer2();
    void RemoveLayer2();
    /// Keeps the blocks in storage order, so another width wraps them into other rows.
    void Resize(int block_count);

    bool operator==(const LevelData&) const = default;
};

/// Reads a decompressed block. Where it ends before its own size word says, the rest is zero.
LevelData DecodeLevelData(ByteSpan bytes);

/// How long a decompressed block must be for the size word at its front: the word, layer 1 and its BTS.
std::size_t LeastLevelDataSize(ByteSpan bytes);

/// The block as it is compressed. Throws `Error` when the format cannot hold it.
Bytes EncodeLevelData(const LevelData& level);

}  // namespace telvo
