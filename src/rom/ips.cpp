#include "rom/ips.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "base/error.h"

namespace telvo {
namespace {

constexpr std::uint8_t kSignature[] = {'P', 'A', 'T', 'C', 'H'};
/// "EOF". It stands where an offset would, so no record can start at this one.
constexpr int kEndMark = 0x454F46;
constexpr int kOffsetSize = 3;
constexpr int kLengthSize = 2;
constexpr int kLargestOffset = 0xFFFFFF;
constexpr int kLongestRecord = 0xFFFF;
constexpr int kHeaderSize = kOffsetSize + kLengthSize;
constexpr int kRepeatRecordSize = kHeaderSize + kLengthSize + 1;

/// A record may run across fewer unchanged bytes than this. More would undo the work of other patches.
constexpr int kGap = kHeaderSize + 1;

void AppendNumber(Bytes& patch, int number, int size) {
    for (int i = size - 1; i >= 0; --i) patch.push_back(std::uint8_t(number >> 8 * i));
}

/// Writes the records of a patch, choosing the cheapest mix of plain and repeat records.
class RecordWriter {
public:
    RecordWriter(ByteSpan unchanged, ByteSpan changed, Bytes& patch)
        : unchanged_(unchanged), changed_(changed), patch_(patch) {}

    void WriteAll() {
        const int size = int(changed_.size());
        for (int start = 0; start < size; ++start) {
            if (!Differs(start)) continue;
            int end = start + 1;
            for (int next = end; next < size && next < end + kGap; ++next) {
                if (Differs(next)) end = next + 1;
            }
            WriteStretch(start == kEndMark ? start - 1 : start, end);
            start = end;
        }
    }

private:
    enum class Kind : unsigned { Skip, Plain, Repeat };

    /// How the bytes from `Start` on are covered. It is packed, since there may be one for every byte.
    struct Piece {
        int Start : 30;
        Kind Way : 2;
    };

    /// New bytes count even if they are zeros, as not every patcher clears a gap.
    bool Differs(int offset) const {
        return offset >= std::ssize(unchanged_) || changed_[offset] != unchanged_[offset];
    }

    void WriteStretch(int start, int end) {
        ChooseLastPieces(start, end);
        pieces_.clear();
        for (int at = end; at > start; at = pieces_.back().Start) {
            pieces_.push_back(last_pieces_[at - 1 - start]);
        }
        for (int i = int(pieces_.size()) - 1; i >= 0; --i) {
            if (pieces_[i].Way != Kind::Skip) WritePiece(pieces_[i], i > 0 ? pieces_[i - 1].Start : end);
        }
    }

    /// Finds, for each byte of a stretch, the last piece of the cheapest way to get past it.
    void ChooseLastPieces(int start, int end) {
        constexpr int kNever = std::numeric_limits<int>::max() / 2;
        int cheapest = 0;
        int plain_cost = kNever;
        int plain_start = 0;
        int repeat_cost = kNever;
        int repeat_start = 0;
        last_pieces_.resize(end - start);
        for (int at = start; at < end; ++at) {
            if (at > start && changed_[at] != changed_[at - 1]) repeat_cost = kNever;
            if (at != kEndMark && cheapest + kHeaderSize < plain_cost) {
                plain_cost = cheapest + kHeaderSize;
                plain_start = at;
            }
            if (at != kEndMark && cheapest + kRepeatRecordSize < repeat_cost) {
                repeat_cost = cheapest + kRepeatRecordSize;
                repeat_start = at;
            }
            ++plain_cost;

            Piece last{at, Kind::Skip};
            if (Differs(at)) {
                cheapest = std::min(plain_cost, repeat_cost);
                last = repeat_cost < plain_cost ? Piece{repeat_start, Kind::Repeat}
                                                : Piece{plain_start, Kind::Plain};
            }
            last_pieces_[at - start] = last;
        }
    }

    void WritePiece(Piece piece, int end) {
        for (int at = piece.Start, length = 0; at < end; at += length) {
            length = std::min(end - at, kLongestRecord);
            if (at + length == kEndMark && at + length < end) --length;
            AppendNumber(patch_, at, kOffsetSize);
            if (piece.Way == Kind::Repeat && kRepeatRecordSize < kHeaderSize + length) {
                AppendNumber(patch_, 0, kLengthSize);
                AppendNumber(patch_, length, kLengthSize);
                patch_.push_back(changed_[at]);
            } else {
                AppendNumber(patch_, length, kLengthSize);
                patch_.insert(patch_.end(), changed_.begin() + at, changed_.begin() + at + length);
            }
        }
    }

    ByteSpan unchanged_;
    ByteSpan changed_;
    Bytes& patch_;
    std::vector<Piece> last_pieces_;
    std::vector<Piece> pieces_;  ///< Those of the current stretch, last first.
};

/// Takes bytes off the front of a patch.
ByteSpan Take(ByteSpan& rest, int size) {
    if (std::ssize(rest) < size) throw Error("The patch is damaged: it ends too early.");
    const ByteSpan taken = rest.first(size);
    rest = rest.subspan(size);
    return taken;
}

int TakeNumber(ByteSpan& rest, int size) {
    int number = 0;
    for (const std::uint8_t byte : Take(rest, size)) number = number << 8 | byte;
    return number;
}

/// The bytes that a record writes, for which the file is lengthened if need be.
std::span<std::uint8_t> Target(Bytes& file, int offset, int length) {
    if (length == 0) return {};
    if (std::ssize(file) < offset + length) file.resize(offset + length);
    return std::span(file).subspan(offset, length);
}

}  // namespace

Bytes CreateIps(ByteSpan unchanged, ByteSpan changed) {
    const bool is_cut = changed.size() < unchanged.size();
    const int largest_size = is_cut ? kLargestOffset : kLargestOffset + 1;
    if (std::ssize(changed) > largest_size) {
        throw Error("The file is too large for an IPS patch, which reaches only the first 16 MB.");
    }
    Bytes patch;
    Append(patch, kSignature);
    RecordWriter(unchanged, changed, patch).WriteAll();
    AppendNumber(patch, kEndMark, kOffsetSize);
    if (is_cut) AppendNumber(patch, int(changed.size()), kOffsetSize);
    return patch;
}

Bytes ApplyIps(ByteSpan patch, ByteSpan file) {
    if (!AsText(patch).startsWith(AsText(kSignature))) {
        throw Error("This is not an IPS patch: it does not start with \"PATCH\".");
    }
    ByteSpan rest = patch.subspan(std::size(kSignature));
    Bytes patched(file.begin(), file.end());
    for (int offset; (offset = TakeNumber(rest, kOffsetSize)) != kEndMark;) {
        if (const int length = TakeNumber(rest, kLengthSize); length > 0) {
            const ByteSpan data = Take(rest, length);
            std::ranges::copy(data, Target(patched, offset, length).begin());
        } else {
            const int count = TakeNumber(rest, kLengthSize);
            const std::uint8_t byte = Take(rest, 1).front();
            std::ranges::fill(Target(patched, offset, count), byte);
        }
    }
    if (rest.size() == kOffsetSize) {
        patched.resize(std::min<std::size_t>(patched.size(), TakeNumber(rest, kOffsetSize)));
    }
    if (!rest.empty()) throw Error("The patch is damaged: stray bytes follow its end.");
    return patched;
}

}  // namespace telvo
