#include <gmock/gmock.h>

#include "base/files.h"
#include "document/known_blocks.h"
#include "room/offset_list.h"
#include "room/room_loader.h"
#include "room/room_saver.h"
#include "support/byte_checks.h"
#include "support/paths.h"
#include "support/scripted_prompter.h"

namespace telvo {
namespace {

std::vector<PcOffset> ShippedList(const QString& name) {
    return ParseOffsetList(ReadFile(SourcePath("files/ORIGINALS/" + name)));
}

class RoundTripTest : public testing::TestWithParam<int> {};

TEST_P(RoundTripTest, SavingEveryStateOfEveryRoomLosesNothing) {
    Bytes file(GetParam(), 0xEE);
    Append(file, ReadFile(SampleImagePath()));
    const RomImage original(file, GetParam());
    RomImage image = original;
    const SaveOptions options{.LevelEntries = ShippedList("level_entries.txt")};
    const std::vector<RoomId> rooms = ShippedList("mdb.txt");
    ASSERT_EQ(rooms.size(), 263u);
    ScriptedPrompter user;
    // The places of the game's blocks, with which no level pointer of the sample may collide.
    const LoadOptions load{.KnownBlocks =
                               FindKnownBlocks(image, {.Rooms = rooms,
                                                       .LevelEntries = options.LevelEntries,
                                                       .SpecialGraphics = ShippedList("special_gfx.txt"),
                                                       .CRE = {FindCRE(image, 0, false)}})};
    ASSERT_GT(load.KnownBlocks.Blocks().size(), options.LevelEntries.size());

    for (const RoomId id : rooms) {
        for (const StateListEntry& state : LoadRoomState(image, id).Loaded.States) {
            SCOPED_TRACE((RoomIdText(id) + " " + state.Choice.Text()).toStdString());
            LoadResult result = LoadRoomState(image, id, state.Choice, load);
            ASSERT_EQ(result.Problem, "");
            ASSERT_EQ(result.Notice, "");
            const Room& room = result.Loaded;
            const SaveResult saved = SaveRoomState(image, result.Loaded, options, user);

            const PcOffset level = SnesToPc(room.CurrentState.LevelDataPointer);
            ASSERT_EQ(Differences(original.Decompress(level).Data, image.Decompress(level).Data), "");

            // The sample's streams are as short as they can be, so the same data packs to the same bytes
            // and nothing may differ. Looking now keeps a later save from hiding it.
            ASSERT_LE(saved.UsedSpace, saved.Space);
            ASSERT_EQ(Differences(original.File(), image.File()), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CopierHeader, RoundTripTest, testing::Values(0, kCopierHeaderSize));

}  // namespace
}  // namespace telvo
