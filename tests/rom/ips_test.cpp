/*
 * Checks ApplyIps and CreateIps against patches spelled out in hexadecimal, and then against each
 * other. Patch puts the opening and end marks around the records, so a case states just its
 * records and, if needed, the length to cut to. Expected patches are compared byte for byte where
 * the choice of records matters. Where just the outcome matters, SurvivesRoundTrip creates a
 * patch, applies it and compares the result with the changed file.
 */
#include "rom/ips.h"

#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "base/error.h"
#include "support/byte_checks.h"

namespace telvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// As an offset, this reads "EOF".
constexpr int kEndMark = 0x454F46;

// The bytes in after_end follow the end mark. Three of them form a length to cut the result to.
Bytes Patch(const char* records, const char* after_end = "") {
    Bytes patch = ToBytes("PATCH");
    Append(patch, HexBytes(records));
    Append(patch, ToBytes("EOF"));
    Append(patch, HexBytes(after_end));
    return patch;
}

bool SurvivesRoundTrip(const Bytes& unchanged, const Bytes& changed) {
    return ApplyIps(CreateIps(unchanged, changed), unchanged) == changed;
}

TEST(Ips, HandWrittenPatchesApply) {
    // A record is a three-byte offset, a two-byte size and the data. Size 0 marks a repeat,
    // followed by a two-byte count and the byte to repeat. In "EOF as data" the end mark's bytes
    // stand in a record's data, where they must not end the patch.
    const struct {
        const char* What;
        Bytes Patch;
        const char* Result;
    } cases[] = {
        {"no records", Patch(""), "10 11 12 13"},
        {"plain record", Patch("00 00 01 00 02 AA BB"), "10 AA BB 13"},
        {"repeat record", Patch("00 00 01 00 00 00 03 CC"), "10 CC CC CC"},
        {"the later record wins", Patch("00 00 01 00 02 AA BB 00 00 00 00 02 CC DD"), "CC DD BB 13"},
        {"across the end", Patch("00 00 03 00 02 AA BB"), "10 11 12 AA BB"},
        {"past a gap", Patch("00 00 06 00 00 00 02 CC"), "10 11 12 13 00 00 CC CC"},
        {"repeat of nothing", Patch("00 00 09 00 00 00 00 CC"), "10 11 12 13"},
        {"EOF as data", Patch("00 00 00 00 03 45 4F 46"), "45 4F 46 13"},
        {"cut", Patch("00 00 01 00 02 AA BB", "00 00 02"), "10 AA"},
        {"a cut never lengthens", Patch("", "00 00 09"), "10 11 12 13"},
    };
    for (const auto& [what, patch, result] : cases) {
        EXPECT_EQ(ApplyIps(patch, HexBytes("10 11 12 13")), HexBytes(result)) << what;
    }

    // The digits differ so that a wrong byte order shows: the repeat begins at 0x010203 and is
    // 0x0405 long. The input is empty, so the space before it must be filled with zeros.
    Bytes expected(0x010203, 0x00);
    expected.resize(0x010203 + 0x0405, 0xCC);
    EXPECT_TRUE(ApplyIps(Patch("01 02 03 00 00 04 05 CC"), {}) == expected);
}

TEST(Ips, DamagedPatchesAreRefusedWithTheReason) {
    const auto expect_refusal = [](ByteSpan patch, const char* reason) {
        EXPECT_THAT([&] { ApplyIps(patch, Bytes(4)); }, ThrowsMessage<Error>(HasSubstr(reason)))
            << HexText(patch).toStdString();
    };
    const Bytes sound = Patch("00 00 01 00 02 AA BB 00 00 01 00 00 00 03 CC");
    // Cuts the patch at each possible place, inside both kinds of record and inside the end mark.
    // Below five bytes the opening mark itself is incomplete, which gives the other reason.
    for (std::size_t size = 0; size < sound.size(); ++size) {
        expect_refusal(ByteSpan(sound).first(size), size < 5 ? "not an IPS patch" : "ends too early");
    }
    expect_refusal(ToBytes("PITCHEOF"), "not an IPS patch");
    // Two bytes are too few for a length, and the six in the next case are too many, even though
    // they finish with another end mark.
    expect_refusal(Patch("", "00 00"), "stray bytes");
    expect_refusal(Patch("", "00 01 AA 45 4F 46"), "stray bytes");
}

TEST(Ips, CreatedPatchesUseTheShortestRecords) {
    // A plain record costs 5 bytes plus its data, a repeat 8. A run of three costs 8 either way
    // and stays plain; a run of four would cost 9 and becomes a repeat. One byte before a run of
    // nine costs 6 + 8 = 14 when split, against 15 together. Bridging two equal bytes costs 9
    // against 12, but bridging six costs 13 against 12.
    const struct {
        const char* What;
        const char* Changed;
        Bytes Patch;
    } cases[] = {
        {"no change", "00 00 00 00 00 00 00 00 00 00", Patch("")},
        {"a run of three", "00 07 07 07 00 00 00 00 00 00", Patch("00 00 01 00 03 07 07 07")},
        {"a run of four", "00 07 07 07 07 00 00 00 00 00", Patch("00 00 01 00 00 00 04 07")},
        {"a run too short to split off", "01 07 07 07 07 02 00 00 00 00",
         Patch("00 00 00 00 06 01 07 07 07 07 02")},
        {"a run worth splitting off", "01 07 07 07 07 07 07 07 07 07",
         Patch("00 00 00 00 01 01 00 00 01 00 00 00 09 07")},
        {"a small gap", "01 00 00 02 00 00 00 00 00 00", Patch("00 00 00 00 04 01 00 00 02")},
        {"a wide gap", "01 00 00 00 00 00 00 02 00 00", Patch("00 00 00 00 01 01 00 00 07 00 01 02")},
        {"longer", "00 00 00 00 00 00 00 00 00 00 00 00", Patch("00 00 0A 00 02 00 00")},
        {"shorter", "00 01 00", Patch("00 00 01 00 01 01", "00 00 03")},
        {"emptied", "", Patch("", "00 00 00")},
    };
    for (const auto& [what, changed, patch] : cases) {
        EXPECT_EQ(HexText(CreateIps(Bytes(10), HexBytes(changed))), HexText(patch)) << what;
    }
    // A repeat count has two bytes, so it stops at 0xFFFF. The two bytes left over are cheaper as
    // a plain record, 7 against 8.
    EXPECT_EQ(CreateIps({}, Bytes(0x10001, 0x07)), Patch("00 00 00 00 00 FF FF 07 00 FF FF 00 02 07 07"));
}

TEST(Ips, ACreatedPatchTurnsOneRandomFileIntoTheOther) {
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        // The large files exceed 65535 bytes, more than one record can cover.
        const int scale = round % 50 == 0 ? 300'000 : 200;
        // With two byte values, runs and accidental matches between the files are frequent.
        const int alphabet = round % 3 == 0 ? 0x01 : 0xFF;
        Bytes unchanged(random() % scale);
        for (std::uint8_t& byte : unchanged) byte = random() & alphabet;
        Bytes changed = unchanged;
        if (random() % 2) changed.resize(random() % scale);
        for (int edits = random() % 8; edits > 0 && !changed.empty(); --edits) {
            const int start = random() % changed.size();
            const int length = random() % (changed.size() - start + 1);
            // A fill of -1 stands for fresh random bytes; other values write a run.
            const int fill = random() % 2 ? random() & alphabet : -1;
            std::generate_n(changed.begin() + start, length,
                            [&] { return fill < 0 ? random() & alphabet : fill; });
        }
        ASSERT_TRUE(SurvivesRoundTrip(unchanged, changed)) << round;
    }
}

TEST(Ips, NoRecordStartsAtTheOffsetThatReadsEof) {
    const Bytes unchanged(kEndMark + 100);
    Bytes changed = unchanged;
    changed[kEndMark] = 0x01;
    // The changed byte lies where the offset would read as the end mark, so the record starts one
    // byte earlier and repeats the unchanged 00.
    EXPECT_EQ(CreateIps(unchanged, changed), Patch("45 4F 45 00 02 00 01"));

    std::fill(changed.begin() + kEndMark, changed.end(), 0x01);
    EXPECT_TRUE(SurvivesRoundTrip(unchanged, changed)) << "a run starts there";

    std::fill(changed.begin() + kEndMark - 50, changed.begin() + kEndMark, 0x02);
    EXPECT_TRUE(SurvivesRoundTrip(unchanged, changed)) << "one run ends there and another starts";

    // The run begins 0xFFFF bytes before the mark, so a repeat of full length would leave the next
    // record to start right on it.
    std::fill(changed.begin() + kEndMark - 0xFFFF, changed.end(), 0x01);
    EXPECT_TRUE(SurvivesRoundTrip(unchanged, changed)) << "a full record ends there";
}

TEST(Ips, FilesBeyondTheReachOfOffsetsAreRefused) {
    const Bytes too_large(0x1000001);
    const ByteSpan largest = ByteSpan(too_large).first(0x1000000);
    // The last offset that three bytes can hold is 0xFFFFFF, which makes 0x1000000 bytes the
    // largest file.
    EXPECT_EQ(CreateIps(largest.first(0xFFFFFF), largest), Patch("FF FF FF 00 01 00"));
    EXPECT_THROW(CreateIps(largest, too_large), Error);
    EXPECT_THROW(CreateIps(too_large, largest), Error) << "the length to cut to needs four bytes";
}

}  // namespace
}  // namespace telvo
