/*
 * Draws the tiles, tile tables and palettes of the graphic sets and of the CRE, compresses them
 * and puts them into the image. AddGraphicSets first gathers the distinct slots, each with a
 * function that makes its bytes, then runs those functions in parallel, and only after that writes
 * to the image. Tiles hold mere colour numbers and the palettes give them their look, so sets can
 * share drawings and still differ. The tile tables rely on the order in which DrawTiles lays out
 * its tiles, four in a row for each block.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "block_art.h"
#include "free_space.h"
#include "game_facts.h"
#include "graphics/graphic_set.h"
#include "parallel.h"
#include "pictures.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

constexpr PcOffset kGraphicSetEntries = 0x7E6A2;  // $8F:E6A2
constexpr PcOffset kCREGraphicsCode = 0x16413;    // $82:E413
constexpr PcOffset kCRETileTableCode = 0x1683B;   // $82:E83B
constexpr Slot kCREGraphics = {0x1C8000, 0x209D};
constexpr Slot kCRETileTable = {0x1CA09D, 0x0597};

constexpr int kTileBytes = 32;
// A set's own tiles are 0 to 639 and the CRE's the 384 from 640 to 1023, so the two tile tables
// never name the same tile.
constexpr int kFirstCRETile = 640;
constexpr int kTileCount = 1024;
/// Counted from 0. It cannot reach the CRE's tiles, so it brings its own.
constexpr int kKraidSet = 26;
/// Counted from 0. Behind its blocks, which keep its room editable, it has the tiles of Mode 7.
constexpr int kMode7Set = 0x13;

/// The grid, the inside of a room and its walls on the area maps.
constexpr QRgb kMapColors[] = {0x303858, 0x2860C8, 0xF0F8FF};

/// The look of a set. Sets that share a block of the image take it from the first of them.
struct Mood {
    // The only field that changes the drawing of the tiles; the three colours reach nothing but
    // the palette.
    Material Walls;
    QRgb Rock;
    QRgb Moss;
    QRgb Glow;
};

using enum Material;
// Indexed by the number of the set, so the order must be that of GraphicSetTable(). The language
// fills missing entries with zeros and reports nothing.
constexpr Mood kMoods[kGraphicSetCount] = {
    {Cobbles, 0xC8A890, 0x90E060, 0xFF88C0},  {Cobbles, 0xD08870, 0xE0B050, 0xFF6040},
    {Boulders, 0x98A8D8, 0x70D8C8, 0xFFD060}, {Boulders, 0xB098C0, 0xA0B880, 0x70E0FF},
    {Plates, 0xA8B888, 0xE0C860, 0x80FFB0},   {Plates, 0x8898A0, 0x90B0A8, 0xFFB050},
    {Cobbles, 0x88C090, 0xC0F060, 0xFF80D0},  {Boulders, 0xE08878, 0xF0B878, 0x90F090},
    {Boulders, 0xA8B078, 0x78D088, 0xFFE070}, {Cobbles, 0xE89060, 0xFFC850, 0xFF5838},
    {Cobbles, 0xB888C8, 0xF09080, 0xFFC040},  {Bricks, 0x78B8C0, 0x70E8A0, 0xFF9088},
    {Bricks, 0xD8C080, 0xF8E8A8, 0x60D8F0},   {Plates, 0xA8B0C0, 0x90D0E8, 0xFF6060},
    {Plates, 0xC0A0A0, 0xF08878, 0x80F0F0},   {Plates, 0x90A8E0, 0xC8E0FF, 0xFFD870},
    {Plates, 0x88C8A8, 0xC8FFE0, 0xFF8070},   {Plates, 0x90A8E0, 0xC8E0FF, 0xFFD870},
    {Plates, 0x88C8A8, 0xC8FFE0, 0xFF8070},   {Bricks, 0x90A8E0, 0xC8E0FF, 0xFFD870},
    {Bricks, 0x88C8A8, 0xC8FFE0, 0xFF8070},   {Plates, 0x98B8B0, 0x80F0A0, 0xFFF090},
    {Plates, 0xB0A888, 0xE8D070, 0x90E0FF},   {Plates, 0xA098C8, 0xE0A0F0, 0x90FFC0},
    {Plates, 0xC89890, 0xFFA070, 0xA0D0FF},   {Plates, 0x90A0C0, 0x70C8FF, 0xFFE080},
    {Bricks, 0x98A870, 0xB8D858, 0xFF7050},   {Boulders, 0xD07058, 0xFFA040, 0xFFE860},
    {Bricks, 0x8890C8, 0x80D8D0, 0xF090F0},
};

using PaletteRow = std::vector<SnesColor>;

/// Appends colours that run evenly from one to the other, both included.
void AddRamp(PaletteRow& row, QRgb from, QRgb to, int count) {
    // Dividing by count - 1 makes the last step land exactly on `to`, so count must be at least 2.
    // Red from 0x10 to 0xD0 in 6 steps gives 16, 54, 92, 131, 169 and 208.
    for (int step = 0; step < count; ++step) {
        const auto part = [&](int (*of)(QRgb)) {
            return of(from) + (of(to) - of(from)) * step / (count - 1);
        };
        row.push_back(RgbToSnes(qRgb(part(qRed), part(qGreen), part(qBlue))));
    }
}

/// Shadows lean to blue.
QRgb Shade(QRgb color, int percent) {
    // The 12 added to blue could pass 255 at a high percentage. The callers go no higher than 58,
    // which gives 159 at most.
    return qRgb(qRed(color) * percent / 100, qGreen(color) * percent / 100,
                qBlue(color) * percent / 100 + 12);
}

PaletteRow CRERow() {
    // The console treats the first colour of a row as transparent, so it keeps its default. One,
    // ramps of 6, 3 and 3, and three single colours make the 16 of a full row.
    PaletteRow row(1);
    AddRamp(row, 0x101420, 0xD0D8E8, 6);
    AddRamp(row, 0x1840B0, 0x70C8FF, 3);
    AddRamp(row, 0x804818, 0xFFC838, 3);
    for (const QRgb color : {0xF04840, 0x58E070, 0xFFFFFF}) row.push_back(RgbToSnes(color));
    return row;
}

PaletteRow RockRow(QRgb rock, QRgb moss, QRgb glow) {
    // Positions matter, because pixels name them: 1 to 4 are dark rock, 5 to 8 rock, 9 to 12 moss,
    // 13 and 14 glow, and 15 the highlight. PlanetPixel draws with this same layout.
    PaletteRow row(1);
    AddRamp(row, Shade(rock, 10), Shade(rock, 30), 4);
    AddRamp(row, Shade(rock, 46), rock, 4);
    AddRamp(row, Shade(moss, 32), moss, 4);
    AddRamp(row, Shade(glow, 58), glow, 2);
    row.push_back(RgbToSnes(0xFFF8E8));
    return row;
}

PaletteRow BackdropRow(QRgb rock) {
    PaletteRow row(1);
    // Distance takes away red first, then green: 0xC8A890, which is 200, 168, 144, becomes 66,
    // 112, 144.
    const QRgb far = qRgb(qRed(rock) / 3, qGreen(rock) * 2 / 3, qBlue(rock));
    AddRamp(row, Shade(far, 6), Shade(far, 27), 4);
    AddRamp(row, 0x101840, 0x584890, 5);
    AddRamp(row, 0x905898, 0xF8A878, 3);
    for (const QRgb color : {0x303060, 0x685080, 0xFFF8E0}) row.push_back(RgbToSnes(color));
    return row;
}

/// A row that repeats another costs next to nothing, so a short slot gets fewer different ones.
Bytes Palette(const Mood& mood, Slot slot) {
    const auto& [walls, rock, moss, glow] = mood;
    std::vector<PaletteRow> rows(8, RockRow(moss, glow, rock));
    rows[kCRERow] = CRERow();
    rows[kRockRow] = RockRow(rock, moss, glow);
    rows[kBackdropRow] = BackdropRow(rock);
    if (slot.Length >= 0xB0) std::ranges::transform(kMapColors, &rows[kMapRow][1], RgbToSnes);
    if (slot.Length >= 0xC0) rows[7] = RockRow(glow, rock, moss);
    if (slot.Length >= 0xE0) rows[1] = RockRow(0xC8C8C8, glow, moss);
    return Encode(rows);
}

/// The 4bpp tiles of some blocks, four for each, and then blank ones up to `tile_count`.
Bytes DrawTiles(int block_count, int tile_count, const std::function<int(int, int, int)>& pixel) {
    // Stacks the blocks in a single column 16 pixels wide. Cut two tiles to a row, block n then
    // gets the tiles 4n to 4n + 3: upper left, upper right, lower left, lower right.
    const auto column_of_blocks = [&](int x, int y) { return pixel(y / 16, x, y % 16); };
    Bytes tiles = CutIntoTiles(column_of_blocks, 2, block_count * 4, 4);
    // This would also cut off tiles without notice, so block_count * 4 must not exceed tile_count.
    tiles.resize(tile_count * kTileBytes);
    return tiles;
}

Bytes CRETiles() {
    return DrawTiles(kCREBlockCount, kTileCount - kFirstCRETile, CREPixel);
}

int SceneryBlockCount(int set) {
    return set == 0 ? kSurfaceBlockCount : kCaveBlockCount;
}

Bytes SceneryTiles(int set) {
    Bytes tiles = DrawTiles(SceneryBlockCount(set), kFirstCRETile, [set](int block, int x, int y) {
        return SceneryPixel(kMoods[set].Walls, block, x, y);
    });
    // Comes after the 640 tiles of the set itself, so the CRE's tiles land on the same numbers as
    // in other sets.
    if (set == kKraidSet) Append(tiles, CRETiles());
    if (set == kMode7Set) {
        // A tile of Mode 7 takes 128 bytes, 64 pixels each paired with a byte of the map. That is
        // as much as the four tiles of a block, so the planet may start at the tile numbered
        // kCaveBlockCount.
        constexpr int kBlockBytes = kCaveBlockCount * 4 * kTileBytes;
        constexpr int kMode7TileBytes = 2 * 64;
        tiles.resize(kBlockBytes);
        // The planet's memory is cut at the same offset where the blocks end, so what is kept
        // stays at its own address. The temporary lives until Append returns.
        Append(tiles, ByteSpan(Mode7Planet(kBlockBytes / kMode7TileBytes)).subspan(kBlockBytes));
    }
    return tiles;
}

void AddBlocks(std::vector<TileTableEntry>& table, int first_tile, int count, int palette_row) {
    // The inner loop advances `tile`, once for each of the four words of an entry. Entry n of a
    // run thus holds first_tile + 4n to first_tile + 4n + 3, just as DrawTiles laid them out.
    for (int tile = first_tile; tile < first_tile + count * 4;) {
        for (TilemapWord& word : table.emplace_back()) {
            word.SetTile(tile++);
            word.SetPalette(palette_row);
        }
    }
}

/// Keeps as many of the blocks as the slot is sure to hold, and fills up with blank ones.
Bytes FinishTable(std::vector<TileTableEntry> table, Slot slot, int size) {
    constexpr int kOverhead = 48;
    // The very last tile. It is blank as long as the CRE's blocks do not fill all of their 384
    // tiles.
    constexpr TilemapWord kBlankTile = {kTileCount - 1};
    // Counts the entries as if they did not compress at all, with 48 bytes to spare, so the slot
    // must be longer than that. At eight bytes an entry, the CRE's 1431 bytes keep up to 172
    // blocks.
    table.resize(std::min<int>(table.size(), (slot.Length - kOverhead) / kStoredSize<TileTableEntry>));
    table.resize(size, {kBlankTile, kBlankTile, kBlankTile, kBlankTile});
    return Encode(table);
}

Bytes CRETileTable() {
    std::vector<TileTableEntry> table;
    // The copy in the CRE's own colours comes first: its places are the block numbers that levels
    // use, and a short slot loses the recoloured copies at the end.
    for (const int row : {kCRERow, kRockRow, 6, 7, 1}) AddBlocks(table, kFirstCRETile, kCREBlockCount, row);
    return FinishTable(table, kCRETileTable, 256);
}

Bytes SceneryTileTable(int set, Slot slot) {
    std::vector<TileTableEntry> table;
    // The first two runs together put each block at its number in the drawings, with the backdrop
    // in colours of its own. The copies that follow are extras.
    AddBlocks(table, 0, kBackdrop, kRockRow);
    AddBlocks(table, kBackdrop * 4, SceneryBlockCount(set) - kBackdrop, kBackdropRow);
    for (const int row : {6, 7}) AddBlocks(table, 0, kBackdrop, row);
    return FinishTable(table, slot, 768);
}

/// LDA #bank00, STA $48, LDA #address, STA $47: how the game hands a block to its decompressor.
void PlacePointerCode(RomImage& image, PcOffset code, Slot slot) {
    const auto [bank, address] = PcToSnes(slot.Offset);
    // The accumulator is 16 bits wide here, so the first store writes $48 and $49, and the second
    // $47 and $48. The order matters: the address must overwrite the 00 below the bank. For
    // $B9:8000 the bytes from $47 on end up as 00 80 B9.
    Place(image, code, Bytes{0xA9, 0x00, bank, 0x85, 0x48, 0xA9}, address, Bytes{0x85, 0x47});
}

}  // namespace

void AddGraphicSets(RomImage& image) {
    struct Block {
        Slot Where;
        std::function<Bytes()> Make;
        Bytes Stream;
    };
    std::vector<Block> blocks = {{kCREGraphics, CRETiles}, {kCRETileTable, CRETileTable}};
    const auto add = [&](Slot slot, std::function<Bytes()> make) {
        // Only the offset decides. A later set gets the address of the existing block, and its own
        // `make` is dropped.
        const auto shared = [slot](const Block& block) { return block.Where.Offset == slot.Offset; };
        if (std::ranges::none_of(blocks, shared)) blocks.push_back({slot, std::move(make)});
        return PcToSnes(slot.Offset);
    };

    std::vector<GraphicSetEntry> entries;
    for (const GraphicSetFacts& facts : GraphicSetTable()) {
        // Taken before push_back, so it is the index of the entry being built. The lambdas run
        // after this loop has ended and therefore copy `set` and `facts`.
        const int set = int(entries.size());
        entries.push_back({add(facts.TileTable, [=] { return SceneryTileTable(set, facts.TileTable); }),
                           add(facts.Graphics, [=] { return SceneryTiles(set); }),
                           add(facts.Palette, [=] { return Palette(kMoods[set], facts.Palette); })});
    }
    // Each call writes to the Stream of its own block and otherwise reads constants, so no lock is
    // needed. The image is left for the single thread below.
    ForEachInParallel(blocks, [](Block& block) { block.Stream = RecompressBytes(block.Make()); });

    for (const Block& block : blocks) PlaceStream(image, block.Where, block.Stream);
    Place(image, kGraphicSetEntries, entries);
    PlacePointerCode(image, kCREGraphicsCode, kCREGraphics);
    PlacePointerCode(image, kCRETileTableCode, kCRETileTable);
}

}  // namespace telvo::sample
