/*
 * Checks the block codec from both sides: hand-written streams, damaged ones included, go through
 * DecompressBytes, and generated or stored data goes through RecompressBytes and back. RoundTrip
 * joins the two, comparing the restored data and returning the stream's length. That length is
 * then held against ShortestByBruteForce, a search that knows the command sizes and limits but
 * calls nothing in the compressor, or against a table of lengths. Tests with random input seed
 * their own generators, so their data does not depend on which other tests ran.
 */
#include "rom/codec.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/files.h"
#include "support/byte_checks.h"
#include "support/paths.h"

namespace telvo {
namespace {

Bytes Noise(std::mt19937& random, int size) {
    Bytes data(size);
    for (std::uint8_t& byte : data) byte = random();
    return data;
}

/// Pieces that suit each kind of command, of lengths and at distances around the format's limits.
Bytes StructuredData(std::mt19937& random, int size) {
    constexpr int kLongestPieces[] = {4, 40, 300, 1200};
    constexpr std::uint8_t kAlphabets[] = {0x01, 0x03, 0xFF};
    const int longest = kLongestPieces[random() % 4];
    const std::uint8_t alphabet = kAlphabets[random() % 3];
    const auto any_byte = [&] { return std::uint8_t(random() & alphabet); };
    // One byte must be there before the loop, which reads data.back() and divides by data.size().
    Bytes data{any_byte()};
    while (std::ssize(data) < size) {
        // The fourth distance runs from 254 to 257, on both sides of the 255 that fits in one
        // byte.
        const std::size_t distances[] = {1, 2, 1 + random() % 255, 254 + random() % 4,
                                         1 + random() % data.size()};
        const std::size_t distance = std::min(distances[random() % 5], data.size());
        const int kind = random() % 5;
        for (int left = 1 + random() % longest; left > 0; --left) {
            // Looked up anew for each byte, so a piece longer than its distance repeats bytes that
            // it has just added.
            const std::uint8_t earlier = data[data.size() - distance];
            const int choices[] = {any_byte(), data.back() + 1, earlier, earlier, ~earlier};
            data.push_back(choices[kind]);
        }
        if (random() % 2) data.push_back(any_byte());
    }
    data.resize(size);
    return data;
}

/// The size of the shortest stream, found by trying every command at every position.
int ShortestByBruteForce(const Bytes& data) {
    const int size = int(data.size());
    // rest[at] is the fewest bytes that encode the data from at onwards, so rest[size] is 1, the
    // end byte alone. Filling it from the back means that rest[at + n] is known when a command of
    // n bytes is tried.
    std::vector<int> rest(size + 1, 1);
    // How many bytes from the current position on repeat those at each distance, plainly or inverted.
    std::vector<int> plain(size + 1), inverted(size + 1);
    for (int at = size - 1; at >= 0; --at) {
        int reach[8] = {size - at};
        const auto run = [&](auto expected) {
            int n = 0;
            while (at + n < size && data[at + n] == std::uint8_t(expected(n))) ++n;
            return n;
        };
        reach[1] = run([&](int) { return data[at]; });
        reach[2] = run([&](int n) { return data[at + n % 2]; });
        reach[3] = run([&](int n) { return data[at] + n; });
        for (int distance = 1; distance <= at; ++distance) {
            const int difference = data[at] ^ data[at - distance];
            // Before this line plain[distance] holds the run from at + 1, so a match extends it by
            // one. In 07 07 07, distance 1 gives 1 at position 2 and then 2 at position 1.
            plain[distance] = difference == 0x00 ? plain[distance] + 1 : 0;
            inverted[distance] = difference == 0xFF ? inverted[distance] + 1 : 0;
            reach[4] = std::max(reach[4], plain[distance]);
            reach[5] = std::max(reach[5], inverted[distance]);
            // Kinds 6 and 7 store their distance in one byte. Distances rise, so up to here the
            // maxima cover just the near ones, and later distances raise reach[4] and reach[5]
            // alone.
            if (distance > 255) continue;
            reach[6] = reach[4];
            reach[7] = reach[5];
        }
        // An upper bound that literals already meet: a single byte costs header, byte and end
        // byte, which is 3.
        rest[at] = 3 * size;
        for (int kind = 0; kind < 8; ++kind) {
            // A long header keeps the length less one in ten bits. With kind 7, a length above 768
            // would make its first byte FF, which is the end byte.
            for (int n = 1; n <= std::min(reach[kind], kind == 7 ? 768 : 1024); ++n) {
                const int argument = kind == 0 ? n : kind == 2 || kind == 4 || kind == 5 ? 2 : 1;
                // A short header has three bits for the kind and five for the length less one. The
                // value 7 in those three bits announces a long header, so kind 7 itself has no
                // short form.
                const int header = n <= 32 && kind != 7 ? 1 : 2;
                rest[at] = std::min(rest[at], header + argument + rest[at + n]);
            }
        }
    }
    return rest[0];
}

/// Compresses, checks that the stream gives the data back, and returns its size.
int RoundTrip(const Bytes& data) {
    const Bytes stream = RecompressBytes(data);
    const Decompressed back = DecompressBytes(stream);
    EXPECT_TRUE(back.Data == data);
    EXPECT_EQ(back.StreamSize, std::ssize(stream));
    return int(stream.size());
}

TEST(Codec, DecompressesEveryKindOfCommandAndStopsAtTheEndByte) {
    // For example, 44 is kind 2 with length 5, so 12 34 alternates for five bytes. E4 27 is a long
    // header for kind 1 with length 0x27 + 1 = 40.
    const std::pair<const char*, Bytes> cases[] = {
        {"FF", {}},
        {"02 41 42 43 FF", HexBytes("41 42 43")},
        {"23 AA FF", HexBytes("AA AA AA AA")},
        {"44 12 34 FF", HexBytes("12 34 12 34 12")},
        {"63 FE FF", HexBytes("FE FF 00 01")},
        {"01 01 02 84 00 00 FF", HexBytes("01 02 01 02 01 02 01")},
        {"01 0F F0 A1 00 00 FF", HexBytes("0F F0 F0 0F")},
        {"02 01 02 03 C3 02 FF", HexBytes("01 02 03 02 03 02 03")},
        {"00 55 FC 02 01 FF", HexBytes("55 AA 55 AA")},
        {"E4 27 00 FF", Bytes(40, 0x00)},
        {"E7 FF FF FF", Bytes(1024, 0xFF)},
    };
    for (const auto& [digits, data] : cases) {
        SCOPED_TRACE(digits);
        Bytes stream = HexBytes(digits);
        const int size = int(stream.size());
        // The tail holds a second FF, so a decoder that ran past the first one would report a
        // larger StreamSize.
        Append(stream, HexBytes("00 77 FF"));
        const Decompressed result = DecompressBytes(stream);
        EXPECT_EQ(result.Data, data);
        EXPECT_EQ(result.StreamSize, size);
    }
}

TEST(Codec, DamagedStreamsGiveNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no bytes"},
        {"00 41", "no end byte"},
        {"00 41 E4", "half a header"},
        {"03 41 42 FF", "a literal past the end"},
        {"00 41 80 00", "half a position"},
        {"00 41 80 01 00 FF", "a position not yet written"},
        {"00 41 A0 00 01 FF", "a position far ahead"},
        {"00 41 C0 00 FF", "distance 0"},
        {"00 41 C0 02 FF", "a distance before the start"},
        {"FC 00 01 FF", "a copy of nothing"},
    };
    for (const auto& [digits, damage] : cases) {
        const Bytes stream = HexBytes(digits);
        const Decompressed result = DecompressBytes(stream);
        EXPECT_TRUE(result.Data.empty()) << damage;
        EXPECT_LE(result.StreamSize, std::ssize(stream)) << damage;
    }
}

TEST(Codec, ABlockHoldsAtMost64Kilobytes) {
    Bytes stream;
    for (int i = 0; i < 64; ++i) Append(stream, HexBytes("E7 FF 00"));
    Append(stream, HexBytes("FF 00 FF"));
    EXPECT_EQ(DecompressBytes(stream).Data.size(), 0x10000u);
    // Overwrites the first FF, so the tail reads 00 00 FF: a literal of one byte and then the end.
    // That makes 65537 bytes, one too many.
    stream[64 * 3] = 0x00;
    EXPECT_TRUE(DecompressBytes(stream).Data.empty());
    EXPECT_THROW(RecompressBytes(Bytes(0x10001)), Error);
}

TEST(Codec, MangledStreamsStayWithinTheirBuffers) {
    std::mt19937 random(1);
    const Bytes sound = RecompressBytes(ReadFile(SourcePath("tests/data/codec/small-room.bin")));
    for (int round = 0; round < 2000; ++round) {
        Bytes stream(sound.begin(), sound.end() - random() % 4);
        for (int i = 0; i < 3; ++i) stream[random() % stream.size()] = random();
        const Decompressed result = DecompressBytes(stream);
        ASSERT_LE(result.StreamSize, std::ssize(stream));
        // Data may come back only if the last byte consumed was an end byte. The empty case is
        // tested first, so that a StreamSize of 0 is not used as an index.
        ASSERT_TRUE(result.Data.empty() || stream[result.StreamSize - 1] == 0xFF);
    }
}

TEST(Codec, SamplesCompressToTheirShortestLengths) {
    const QString folder = SourcePath("tests/data/codec/");
    const QStringList rows =
        QString::fromUtf8(AsText(ReadFile(folder + "shortest.tsv"))).trimmed().split('\n');
    // The first row is a heading. Without a second one the loop would check nothing and still
    // pass.
    ASSERT_GT(rows.size(), 1);
    for (const QString& row : rows.mid(1)) {
        SCOPED_TRACE(row.toStdString());
        const QStringList columns = row.split('\t');
        EXPECT_EQ(RoundTrip(ReadFile(folder + columns[0])), columns[2].toInt());
    }
}

TEST(Codec, NoStreamIsShorter) {
    std::mt19937 random(2);
    EXPECT_EQ(RecompressBytes({}), HexBytes("FF"));
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        // The search grows steeply with size, so one round in ten goes up to 2500 bytes and the
        // others stop at 120.
        const Bytes data = StructuredData(random, 1 + random() % (round % 10 == 0 ? 2500 : 120));
        ASSERT_EQ(RoundTrip(data), ShortestByBruteForce(data));
    }
}

TEST(Codec, CopiesKeepToTheLimitsOfLengthAndDistance) {
    std::mt19937 random(3);
    for (const int mask : {0x00, 0xFF}) {
        for (const int distance : {255, 256}) {
            // The lengths straddle the limits of a short header (32), of kind 7 (768) and of a
            // long header (1024).
            for (const int length : {32, 33, 768, 769, 1024, 1025}) {
                Bytes data = Noise(random, distance);
                // data[i] lies exactly distance bytes before the end. Once i reaches distance, it
                // reads bytes that this loop appended.
                for (int i = 0; i < length; ++i) data.push_back(data[i] ^ mask);
                EXPECT_EQ(RoundTrip(data), ShortestByBruteForce(data))
                    << mask << ' ' << distance << ' ' << length;
            }
        }
    }
}

TEST(Codec, FullBlocksSurviveTheRoundTrip) {
    std::mt19937 random(4);
    // Noise may offer nothing to repeat. Then 64 literals of 1024 bytes need 64 two-byte headers
    // and one end byte.
    EXPECT_LE(RoundTrip(Noise(random, kLargestBlock)), kLargestBlock + 64 * 2 + 1);
    for (int round = 0; round < 8; ++round) RoundTrip(StructuredData(random, kLargestBlock));
}

}  // namespace
}  // namespace telvo
