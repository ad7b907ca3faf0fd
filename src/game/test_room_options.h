#pragma once

#include <array>
#include <cstdint>
#include <tuple>

namespace telvo {

/// The place of each option among the `TestRoomOptions`.
enum class TestRoomOption {
    Energy,
    ReserveEnergy,
    Missiles,
    SuperMissiles,
    PowerBombs,
    Equipment,
    Beams,
    RevealMaps,
    AvoidDamage,
    DebugMode,
};

/// What Samus starts a test run with, as the settings file stores it. The last ten words are not used.
struct TestRoomOptions {
    /// The word of an option that is switched on.
    static constexpr std::uint16_t kOn = 0xFFFF;

    std::array<std::uint16_t, 20> Words{};

    constexpr std::uint16_t& operator[](TestRoomOption option) { return Words[int(option)]; }
    constexpr std::uint16_t operator[](TestRoomOption option) const { return Words[int(option)]; }

    static constexpr auto Fields(auto& self) { return std::tie(self.Words); }
    bool operator==(const TestRoomOptions&) const = default;
};

}  // namespace telvo
