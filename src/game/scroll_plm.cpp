/*
 * Encodes a room's scroll changes as PLM data and finds blank space in a bank where such data can
 * go.
 */
#include "game/scroll_plm.h"

#include <algorithm>

namespace telvo {

Bytes ScrollChangeList(const Room& room) {
    constexpr std::uint8_t kEndByte = 0x80;
    Bytes list;
    // Screens that only one of the two lists covers are left out.
    const std::size_t screens = std::min(room.ScrollValues.size(), room.LoadedScrollValues.size());
    for (std::size_t screen = 0; screen < screens; ++screen) {
        const ScrollValue value = room.ScrollValues[screen];
        if (value != room.LoadedScrollValues[screen]) Append(list, Encode(std::uint8_t(screen), value));
    }
    list.push_back(kEndByte);
    return list;
}

std::optional<std::uint16_t> FindBlankSpace(const RomImage& image, std::uint8_t bank, int length) {
    constexpr std::uint16_t kFirstAddress = 0x8001;
    constexpr int kMargin = 2;
    constexpr int kShortestRun = 7;

    const ByteSpan bytes = image.Span(SnesToPc(bank, kFirstAddress), kBankSize - 1);
    // For a length of 3 the run must be 7 bytes, not 5, and the address returned is its third
    // byte. The first match wins, not the best fit.
    const auto run = std::ranges::search_n(bytes, std::max(length + kMargin, kShortestRun), 0xFF);
    if (run.empty()) return std::nullopt;
    return std::uint16_t(kFirstAddress + (run.begin() - bytes.begin()) + kMargin);
}

}  // namespace telvo
