#include "game/compressed_block.h"

#include "base/error.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {
namespace {

constexpr PcOffset kBlock = sample::kFreeSpaceInBank8F;

using CompressedBlockTest = EditorTest;

TEST(RoomForStreamTest, IsTheStreamAndTheFreeBytesBehindIt) {
    const std::tuple<const char*, int, int> cases[] = {
        {"01 AA BB FF 00 FF", kLargestBlock, 4},     // Packed against its neighbour.
        {"01 FF FF FF FF FF 00", kLargestBlock, 6},  // FF as data, as the end and as free space.
        {"FF FF FF 00", kLargestBlock, 3},           // No stream yet.
        {"01 AA BB FF FF", kLargestBlock, 5},        // Up to the end of the image.
        {"05 AA BB FF", kLargestBlock, 0},           // Damaged.
        {"01 AA BB FF FF 00", 2, 5},                 // As much as its kind of block holds.
        {"01 AA BB FF FF 00", 1, 0},                 // More, so it runs on over another block.
    };
    for (const auto& [bytes, capacity, room] : cases)
        EXPECT_EQ(RoomForStream(RomImage(HexBytes(bytes)), 0, capacity), room) << bytes << " " << capacity;
}

TEST_F(CompressedBlockTest, AShorterStreamKeepsTheRoomForALongerOne) {
    Patch(kBlock, "03 11 22 33 44 FF 77");
    EXPECT_TRUE(SaveCompressedBlocks(Doc().Rom(), {{"map", kBlock, HexBytes("00 55 FF")}}, User()));
    EXPECT_EQ(BytesAt(kBlock, 7), "00 55 FF FF FF FF 77");
    EXPECT_TRUE(SaveCompressedBlocks(Doc().Rom(), {{"map", kBlock, HexBytes("03 01 02 03 04 FF")}}, User()));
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
            SaveCompressedBlocks(Doc().Rom(), {{"map", kBlock, HexBytes("00 55 FF"), capacity}}, User()));
        EXPECT_EQ(BytesAt(kBlock, 7), saved) << capacity;
        const std::vector<Prompt> prompts = User().TakePrompts();
        EXPECT_EQ(prompts.empty() ? QString() : prompts[0].Text.section('\n', 1, 1), question) << capacity;
    }
}

TEST_F(CompressedBlockTest, DataThatIsStoredAlreadyIsNotWrittenAgain) {
    Patch(kBlock, "23 AA FF 77");
    EXPECT_TRUE(SaveCompressedBlocks(Doc().Rom(), {{"map", kBlock, HexBytes("03 AA AA AA AA FF")}}, User()));
    EXPECT_EQ(Changes(), "");
}

TEST_F(CompressedBlockTest, OneBlockThatIsTooLongHoldsBackAllUnlessAllowed) {
    Patch(kBlock, "00 11 FF 00 22 FF 77 77");
    const std::vector<CompressedBlock> blocks = {{"first", kBlock, HexBytes("00 33 FF")},
                                                 {"second", kBlock + 3, HexBytes("01 44 55 FF")}};
    User().WillAnswer(Answer::No);
    EXPECT_FALSE(SaveCompressedBlocks(Doc().Rom(), blocks, User()));
    User().WillPressEnter();
    EXPECT_FALSE(SaveCompressedBlocks(Doc().Rom(), blocks, User()));
    EXPECT_EQ(Changes(), "");
    const Prompt question = User().TakePrompts().at(0);
    EXPECT_EQ(question.Title, "Overwrite?");
    EXPECT_THAT(question.Text.toStdString(), testing::HasSubstr("Allowed=3 | Used=4"));

    User().WillAnswer(Answer::Yes);
    EXPECT_TRUE(SaveCompressedBlocks(Doc().Rom(), blocks, User()));
    EXPECT_EQ(BytesAt(kBlock, 8), "00 33 FF 01 44 55 FF 77");
}

TEST_F(CompressedBlockTest, ABlockPastTheEndIsRefusedWithoutAQuestion) {
    EXPECT_THROW(
        SaveCompressedBlocks(Doc().Rom(), {{"map", Image().Size() - 2, HexBytes("00 55 FF")}}, User()),
        RomError);
    EXPECT_EQ(Changes(), "");
}

}  // namespace
}  // namespace telvo
