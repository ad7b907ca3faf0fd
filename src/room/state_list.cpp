/*
 * Walks the variable-length list of states behind a room's header, and changes conditions in
 * place. A table of known test codes gives the length of each entry; both the walk and the choice
 * of replacement codes rest on it. As a room can use one code several times, a state is named by
 * code and count, which FindState turns back into an index.
 */
#include "room/state_list.h"

#include <algorithm>

#include "base/error.h"
#include "base/hex.h"

namespace telvo {
namespace {

struct TestCodeInfo {
    TestCode Code;
    int EntryLength;  ///< The code, its argument and the pointer to the state.
    const char* Name;
};

// A length is 2 bytes of code, the argument and 2 bytes of pointer: Events has 2 + 1 + 2 = 5.
// Standard is the code alone, because its record follows at once. A wrong length would make
// ReadStateList look for the next code in the wrong place.
constexpr TestCodeInfo kTestCodes[] = {
    {TestCode::Standard, 2, " = STANDARD"},
    {TestCode::Door, 6, ""},
    {TestCode::TourianBoss, 4, " = Tourian Boss 1"},
    {TestCode::Events, 5, " = Events"},
    {TestCode::Bosses, 5, " = Bosses"},
    {TestCode::Morph, 4, " = Morph"},
    {TestCode::MorphAndMissiles, 4, " = Morph & Missiles"},
    {TestCode::PowerBombs, 4, " = Power Bombs"},
    {TestCode::SpeedBooster, 4, " = Speed Booster"},
};

const TestCodeInfo* Find(TestCode code) {
    const auto found = std::ranges::find(kTestCodes, code, &TestCodeInfo::Code);
    return found == std::end(kTestCodes) ? nullptr : found;
}

}  // namespace

QString TestCodeName(TestCode code) {
    const TestCodeInfo* info = Find(code);
    return info ? info->Name : "";
}

QString TestCodeText(TestCode code) {
    return PadHex(int(code), 4) + TestCodeName(code);
}

// A known code is in its own list; an unknown one gets an empty list.
std::vector<TestCode> InterchangeableCodes(TestCode code) {
    const TestCodeInfo* info = Find(code);
    std::vector<TestCode> codes;
    for (const TestCodeInfo& other : kTestCodes) {
        if (info && other.EntryLength == info->EntryLength) codes.push_back(other.Code);
    }
    return codes;
}

QString StateChoice::Text() const {
    return TestCodeText(Code) + " " + QString::number(Occurrence);
}

void ReadStateList(const RomImage& image, RoomId room, std::vector<StateListEntry>& entries) {
    int occurrences[std::size(kTestCodes)] = {};
    for (PcOffset offset = room + kStoredSize<RoomHeaderRecord>;;) {
        const auto code = image.Read<TestCode>(offset);
        const TestCodeInfo* info = Find(code);
        if (!info) throw Error("TestCode = " + Hex(int(code)));
        if (offset >= room + kBankSize) image.Fail("The room's list of states does not end.");

        const PcOffset next = offset + info->EntryLength;
        const bool is_last = code == TestCode::Standard;
        // Counts start at 1 for each code, so a second Events entry becomes {Events, 2}. The
        // pointer is the last word of an entry, hence next - 2.
        entries.push_back({
            .Choice = {code, ++occurrences[info - kTestCodes]},
            .Argument = StateCondition{code}.HasArgument() ? image.Byte(offset + 2) : std::uint8_t(0),
            .Offset = offset,
            .RecordOffset = is_last ? next : SnesToPc(kRoomBank, image.Word(next - 2)),
        });
        if (is_last) return;
        offset = next;
    }
}

int FindState(const std::vector<StateListEntry>& entries, StateChoice choice) {
    const auto found = std::ranges::find(entries, choice, &StateListEntry::Choice);
    if (found == entries.end()) throw Error("The ROM has no state \"" + choice.Text() + "\" in this room.");
    return int(found - entries.begin());
}

// The entry's pointer is not moved, so a code of another length would make it be read from the
// wrong place.
void WriteStateCondition(RomImage& image, const StateListEntry& entry, StateCondition condition) {
    image.Write(entry.Offset, condition.Code);
    if (condition.HasArgument()) image.WriteByte(entry.Offset + 2, condition.Argument);
}

}  // namespace telvo
