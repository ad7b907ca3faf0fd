// A room whose header, state list and first state record are any bytes, and whose level data is any
// stream, loads without a fault, and so does each of the states that it then lists. The rest of the image
// is the sample's, so that pointers lead into real tables and compressed blocks.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <QFile>

#include "room/room_loader.h"

namespace {

struct Target {
    telvo::RoomId Room;
    telvo::PcOffset Level;  ///< Where the standard state's level data lies.
};

/// Rooms of several areas, with many states, and the largest.
constexpr Target kTargets[] = {{0x791F8, 0x2142BB}, {0x7DD58, 0x26DEDE}, {0x79879, 0x21E16E},
                               {0x79CB3, 0x22A15F}, {0x7CAF6, 0x2229AC}, {0x7A75D, 0x2364A4},
                               {0x7DF45, 0x26B846}};
constexpr std::size_t kHeaderPart = 64;

const telvo::Bytes& SampleImage() {
    static const telvo::Bytes file = [] {
        QFile sample(TELVO_SAMPLE_IMAGE);
        if (!sample.open(QIODevice::ReadOnly)) std::abort();
        const QByteArray bytes = sample.readAll();
        return telvo::Bytes(bytes.begin(), bytes.end());
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace telvo;
    if (size < 1) return 0;
    const Target target = kTargets[data[0] % std::size(kTargets)];
    const ByteSpan rest(data + 1, size - 1);
    const ByteSpan header = rest.first(std::min(rest.size(), kHeaderPart));
    const ByteSpan level = rest.subspan(header.size());

    Bytes file = SampleImage();
    std::ranges::copy(header, file.begin() + target.Room);
    std::ranges::copy(level, file.begin() + target.Level);
    const RomImage image(std::move(file));
    const RoomId room = target.Room;

    const LoadResult first = LoadRoomState(image, room);
    for (const StateListEntry& state : first.Loaded.States) LoadRoomState(image, room, state.Choice);
    return 0;
}
