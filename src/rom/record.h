#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/bytes.h"

// Values as little-endian bytes. A value that can be stored is one of:
//   - an integer or an enumeration, as wide as its type;
//   - a packed word: a struct whose one member is `bits`;
//   - a std::array of such values;
//   - a record: a struct that lists its members once, in stored order:
//         static constexpr auto Fields(auto& self) { return std::tie(self.X, self.Y); }

namespace telvo {
namespace detail {

/// Calls `visit` on each integer of a value, in stored order.
template <typename T, typename Visit>
constexpr void ForEachInteger(T& value, Visit&& visit) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
        visit(value);
    } else if constexpr (requires { value.bits; }) {
        visit(value.bits);
    } else if constexpr (requires { Plain::Fields(value); }) {
        std::apply([&](auto&... fields) { (ForEachInteger(fields, visit), ...); }, Plain::Fields(value));
    } else {
        for (auto& element : value) ForEachInteger(element, visit);
    }
}

/// Fills `value` from the front of `bytes`. What lies beyond their end reads as zero.
template <typename T>
void DecodeInto(T& value, ByteSpan bytes) {
    std::size_t position = 0;
    ForEachInteger(value, [&]<typename Integer>(Integer& integer) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < sizeof(Integer); ++i, ++position) {
            if (position < bytes.size()) bits |= std::uint32_t(bytes[position]) << 8 * i;
        }
        integer = static_cast<Integer>(bits);
    });
}

}  // namespace detail

/// How many bytes a value takes when it is stored.
template <typename T>
inline constexpr int kStoredSize = [] {
    T value{};
    int size = 0;
    detail::ForEachInteger(value, [&](auto& integer) { size += sizeof(integer); });
    return size;
}();

/// The value stored at `position`. What lies beyond the end of `bytes` reads as zero.
template <typename T>
T Decode(ByteSpan bytes, std::size_t position = 0) {
    T value{};
    detail::DecodeInto(value, bytes.subspan(std::min(position, bytes.size())));
    return value;
}

/// `count` values stored back to back from `position`, read like `Decode`.
template <typename T>
std::vector<T> DecodeArray(ByteSpan bytes, std::size_t position, std::size_t count) {
    std::vector<T> values(count);
    detail::DecodeInto(values, bytes.subspan(std::min(position, bytes.size())));
    return values;
}

/// The stored form of values, or of whole lists of them, back to back.
template <typename... T>
Bytes Encode(const T&... values) {
    Bytes bytes;
    const auto append = [&](auto integer) {
        for (std::size_t i = 0; i < sizeof(integer); ++i) {
            bytes.push_back(std::uint8_t(static_cast<std::uint32_t>(integer) >> 8 * i));
        }
    };
    (detail::ForEachInteger(values, append), ...);
    return bytes;
}

}  // namespace telvo
