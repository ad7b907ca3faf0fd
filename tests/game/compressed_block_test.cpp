#include "game/compressed_block.h"

#include "base/error.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

constexpr PcOffset kBlock = sample::kFreeSpaceInBank8F;

using CompressedBlockTest = EditorTest;

TEST(RoomForStreamTest, IsTheStreamAndTheFreeBytesBehindItUpToTheNextBlock) {
    const std::tuple<const char*, int, PcOffset, int> cases[] = {
        {"01 AA BB FF 00 FF", kLargestBlock, 0, 4},     // Packed against its neighbour.
        {"01 FF FF FF FF FF 00", kLargestBlock, 0, 6},  // FF as data, as the end and as free space.
        {"FF FF FF 00", kLargestBlock, 0, 3},           // No stream yet.
        {"01 AA BB FF FF", kLargestBlock, 0, 5},        // Up to the end of the image.
        {"05 AA BB FF", kLargestBlock, 0, 0},           // Damaged.
        {"01 AA BB FF FF 00", 2, 0, 5},                 // As much as its kind of block holds.
        {"01 AA BB FF FF 00", 1, 0, 0},                 // More, so it runs on over another block.
        {"01 AA BB FF FF FF 00", kLargestBlock, 5, 5},  // Another block begins in the free bytes.
        {"01 AA BB FF FF 00", kLargestBlock, 4, 4},     // The next block follows at once.
        {"01 AA BB FF FF 00", kLargestBlock, 3, 0},     // That block's first byte ends this stream.
        {"01 AA BB FF FF 00", kLargestBlock, 1, 0},     // The stream runs on over a block.
    };
    for (const auto& [bytes, capacity, next_block, room] : cases) {
        const BlockMap known({{0, BlockKind::Background}, {next_block, BlockKind::LevelData}});
        EXPECT_EQ(RoomForStream(RomImage(HexBytes(bytes)), known, 0, capacity), room)
            << bytes << " " << capacity << " " << next_block;
    }
}

TEST(StreamDamageTest, SaysWhatIsWrongWithAStoredStream) {
    // Two bytes, then two more that run on over the palette at 6.
    const RomImage image(HexBytes("01 AA BB FF 00 11 00 22 FF"));
    const BlockMap known(
        {{0, BlockKind::Background}, {4, BlockKind::Background}, {6, BlockKind::LevelPalette}});
    const std::tuple<PcOffset, int, const char*> cases[] = {
        {0, 2, ""},  // Ends just before the next block.
        {0, 1, "it unpacks to 2 bytes, and this kind of block holds at most 1"},
        {4, 16, "it runs on over the start of the level palette at $000006, and ends 3 bytes past it"},
        {8, 16, ""},  // Holds nothing, which the editors tell in their own way.
    };
    for (const auto& [offset, capacity, damage] : cases)
        EXPECT_EQ(StreamDamage(image, known, offset, capacity), damage) << offset << " " << capacity;
}

TEST_F(CompressedBlockTest, AShorterStreamKeepsTheRoomForALongerOne) {
    Patch(kBlock, "03 11 22 33 44 FF 77");
    EXPECT_TRUE(SaveCompressedBlocks(Doc().Rom(), {}, {{"map", kBlock, HexBytes("00 55 FF")}}, User()));
    EXPECT_EQ(BytesAt(kBlock, 7), "00 55 FF FF FF FF 77");
    EXPECT_TRUE(
        SaveCompressedBlocks(Doc().Rom(), {}, {{"map", kBlock, HexBytes("03 01 02 03 04 FF")}}, User()));
    EXPECT_EQ(BytesAt(kBlock, 7), "03 01 02 03 04 FF 77");
}

TEST_F(CompressedBlockTest, OnlyAStreamThatFitsItsKindOfBlockLeavesItsRoom) {
    // The stored stream unpacks to four bytes.
    const std::tuple<int, const char*, const char*> cases[] = {
        {4, "", "00 55 FF FF FF FF 77"},
        {3, "Allowed=0 | Used=3", "00 55 FF 33 44 FF 77"},
    };
    for (const auto& [capacity, question, saved] : cases) {
        Patch(kBlock, "03 11 22 33 44 FF 77");
        if (*question) User().WillAnswer(Answer::Yes);
        EXPECT_TRUE(
            SaveCompressedBlocks(Doc().Rom(), {}, {{"map", kBlock, HexBytes("00 55 FF"), capacity}}, User()));
        EXPECT_EQ(BytesAt(kBlock, 7), saved) << capacity;
        const std::vector<Prompt> prompts = User().TakePrompts();
        EXPECT_EQ(prompts.empty() ? QString() : prompts[0].Text.section('\n', 1, 1), question) << capacity;
    }
}

TEST_F(CompressedBlockTest, AStreamThatRunsOnOverTheNextBlockLeavesNoRoomAndNothingPastTheNewOne) {
    // The first stream lost its end mark, so it goes on through the second block to that one's end.
    Patch(kBlock, "01 11 22 00 33 FF 77");
    const BlockMap known({{kBlock, BlockKind::Background}, {kBlock + 3, BlockKind::Background}});
    const std::vector<CompressedBlock> blocks = {{"map", kBlock, HexBytes("00 55 FF")}};
    User().WillPressEnter();
    EXPECT_FALSE(SaveCompressedBlocks(Doc().Rom(), known, blocks, User()));
    EXPECT_EQ(Changes(), "");
    EXPECT_THAT(User().TakePrompts().at(0).Text.toStdString(), testing::HasSubstr("Allowed=0 | Used=3"));

    User().WillAnswer(Answer::Yes);
    EXPECT_TRUE(SaveCompressedBlocks(Doc().Rom(), known, blocks, User()));
    EXPECT_EQ(BytesAt(kBlock, 7), "00 55 FF 00 33 FF 77");
}

TEST_F(CompressedBlockTest, DataThatIsStoredAlreadyIsNotWrittenAgain) {
    Patch(kBlock, "23 AA FF 77");
    EXPECT_TRUE(
        SaveCompressedBlocks(Doc().Rom(), {}, {{"map", kBlock, HexBytes("03 AA AA AA AA FF")}}, User()));
    EXPECT_EQ(Changes(), "");
}

TEST_F(CompressedBlockTest, OneBlockThatIsTooLongHoldsBackAllUnlessAllowed) {
    Patch(kBlock, "00 11 FF 00 22 FF 77 77");
    const std::vector<CompressedBlock> blocks = {{"first", kBlock, HexBytes("00 33 FF")},
                                                 {"second", kBlock + 3, HexBytes("01 44 55 FF")}};
    User().WillAnswer(Answer::No);
    EXPECT_FALSE(SaveCompressedBlocks(Doc().Rom(), {}, blocks, User()));
    User().WillPressEnter();
    EXPECT_FALSE(SaveCompressedBlocks(Doc().Rom(), {}, blocks, User()));
    EXPECT_EQ(Changes(), "");
    const Prompt question = User().TakePrompts().at(0);
    EXPECT_EQ(question.Title, "Overwrite?");
    EXPECT_THAT(question.Text.toStdString(), testing::HasSubstr("Allowed=3 | Used=4"));

    User().WillAnswer(Answer::Yes);
    EXPECT_TRUE(SaveCompressedBlocks(Doc().Rom(), {}, blocks, User()));
    EXPECT_EQ(BytesAt(kBlock, 8), "00 33 FF 01 44 55 FF 77");
}

TEST_F(CompressedBlockTest, ABlockPastTheEndIsRefusedWithoutAQuestion) {
    EXPECT_THROW(
        SaveCompressedBlocks(Doc().Rom(), {}, {{"map", Image().Size() - 2, HexBytes("00 55 FF")}}, User()),
        RomError);
    EXPECT_EQ(Changes(), "");
}

}  // namespace
}  // namespace telvo
