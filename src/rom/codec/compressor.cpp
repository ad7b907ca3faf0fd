#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <vector>

#include "base/error.h"
#include "rom/codec.h"
#include "rom/codec/commands.h"
#include "rom/codec/far_match_finder.h"
#include "rom/codec/near_match_finder.h"

// What a command costs depends on its kind and length alone, so the shortest stream is a shortest path:
// for each front part of the data, take the cheapest last command plus the cost of what lies before it.

namespace telvo {
namespace {

using namespace codec;

/// The cheapest way to give a front part of the data.
struct Step {
    int Cost = 0;               ///< Of all its commands.
    Kind Last = Kind::Literal;  ///< The rest describes its last command.
    int Length = 0;
    int Distance = 0;
};

/// Knows the best place to start a literal of at most `limit` bytes, as its end moves forward.
class LiteralStarts {
public:
    explicit LiteralStarts(int limit) : limit_(limit) {}

    /// Takes the cost of the data before `position`, and returns the best length for a literal that
    /// ends with the byte there.
    int Add(int position, int cost) {
        const int saving = position - cost;
        while (!starts_.empty() && starts_.back().Saving <= saving) starts_.pop_back();
        starts_.push_back({position, saving});
        if (position - starts_.front().Position >= limit_) starts_.pop_front();
        return position + 1 - starts_.front().Position;
    }

private:
    struct Start {
        int Position;
        int Saving;
    };

    int limit_;
    std::deque<Start> starts_;  ///< Each later than the one before it, and with a smaller saving.
};

/// Element n is the cheapest way to give the first n bytes.
std::vector<Step> FindSteps(ByteSpan data) {
    const int size = int(data.size());
    std::vector<Step> steps(size + 1);
    LiteralStarts short_literals(kShortLength);
    LiteralStarts long_literals(kLongLength);
    NearMatchFinder near_finder;
    FarMatchFinder far_finder(size);
    int byte_fill = 0;
    int word_fill = 0;
    int rising_fill = 0;

    for (int i = 0; i < size; ++i) {
        Step best{.Cost = std::numeric_limits<int>::max()};
        const auto consider = [&](Kind kind, int length, int distance = 0) {
            const int cost =
                steps[i + 1 - length].Cost + HeaderSize(kind, length) + ArgumentSize(kind, length);
            if (cost < best.Cost) best = {cost, kind, length, distance};
        };
        // Less data never costs more, so with each size of header only the longest command counts.
        const auto consider_up_to = [&](Kind kind, int reach, int distance = 0) {
            const int short_length = std::min(reach, ShortLimit(kind));
            if (short_length > 0) consider(kind, short_length, distance);
            if (reach > short_length) consider(kind, std::min(reach, LongLimit(kind)), distance);
        };

        consider(Kind::Literal, short_literals.Add(i, steps[i].Cost));
        consider(Kind::Literal, long_literals.Add(i, steps[i].Cost));

        const std::uint8_t byte = data[i];
        byte_fill = i < 1 || byte == data[i - 1] ? byte_fill + 1 : 1;
        word_fill = i < 2 || byte == data[i - 2] ? word_fill + 1 : 2;
        rising_fill = i < 1 || byte == std::uint8_t(data[i - 1] + 1) ? rising_fill + 1 : 1;
        consider_up_to(Kind::ByteFill, byte_fill);
        consider_up_to(Kind::WordFill, word_fill);
        consider_up_to(Kind::RisingFill, rising_fill);

        const Matches nearby = near_finder.Add(byte);
        const Matches anywhere = far_finder.Add(byte);
        consider_up_to(Kind::NearCopy, nearby.Plain.Length, nearby.Plain.Distance);
        consider_up_to(Kind::FarCopy, anywhere.Plain.Length, anywhere.Plain.Distance);
        consider_up_to(Kind::InvertedNearCopy, nearby.Inverted.Length, nearby.Inverted.Distance);
        consider_up_to(Kind::InvertedFarCopy, anywhere.Inverted.Length, anywhere.Inverted.Distance);
        steps[i + 1] = best;
    }
    return steps;
}

/// Writes the last command of `step`, which gives the data from `start` on.
void WriteCommand(const Step& step, ByteSpan data, int start, std::uint8_t* output) {
    const int kind = int(step.Last);
    const int count = step.Length - 1;
    if (HeaderSize(step.Last, step.Length) == 1) {
        *output++ = kind << 5 | count;
    } else {
        *output++ = kLongHeaderMark | kind << 2 | count >> 8;
        *output++ = count & 0xFF;
    }
    switch (step.Last) {
        case Kind::Literal:
        case Kind::ByteFill:
        case Kind::WordFill:
        case Kind::RisingFill:
            std::ranges::copy(data.subspan(start, ArgumentSize(step.Last, step.Length)), output);
            break;
        case Kind::FarCopy:
        case Kind::InvertedFarCopy:
            output[0] = (start - step.Distance) & 0xFF;
            output[1] = (start - step.Distance) >> 8;
            break;
        case Kind::NearCopy:
        case Kind::InvertedNearCopy:
            output[0] = step.Distance;
            break;
    }
}

}  // namespace

Bytes RecompressBytes(ByteSpan data) {
    if (std::ssize(data) > kLargestBlock) {
        throw Error(QString("The data has %1 bytes, but a compressed block holds at most %2.")
                        .arg(data.size())
                        .arg(kLargestBlock));
    }
    const std::vector<Step> steps = FindSteps(data);
    Bytes stream(steps.back().Cost + 1);
    stream.back() = kEndOfStream;
    for (int end = int(data.size()); end > 0; end -= steps[end].Length) {
        const int start = end - steps[end].Length;
        WriteCommand(steps[end], data, start, &stream[steps[start].Cost]);
    }
    return stream;
}

}  // namespace telvo
