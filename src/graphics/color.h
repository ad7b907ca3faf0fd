#pragma once

#include <cstdint>

#include <QRgb>

namespace telvo {

/// A colour as the console stores it: five bits each of red, green and blue. Bit 15 is ignored.
struct SnesColor {
    std::uint16_t bits = 0;

    static constexpr SnesColor FromParts(int red, int green, int blue) {
        return {std::uint16_t(red | green << 5 | blue << 10)};
    }

    constexpr int Red() const { return bits & 31; }
    constexpr int Green() const { return bits >> 5 & 31; }
    constexpr int Blue() const { return bits >> 10 & 31; }

    bool operator==(const SnesColor&) const = default;
};

/// The colour that tiles are drawn in: 31 becomes 255.
constexpr QRgb SnesToRgb(SnesColor color) {
    const auto widen = [](int part) { return part << 3 | part >> 2; };
    return qRgb(widen(color.Red()), widen(color.Green()), widen(color.Blue()));
}

/// The colour of a swatch that sliders set: each part times 8.
constexpr QRgb SnesToSwatch(SnesColor color) {
    return qRgb(color.Red() * 8, color.Green() * 8, color.Blue() * 8);
}

/// The inverse of both: each part divided by 8.
constexpr SnesColor RgbToSnes(QRgb color) {
    return SnesColor::FromParts(qRed(color) / 8, qGreen(color) / 8, qBlue(color) / 8);
}

/// How much the room view lifts dark colours.
enum class Brightness : std::uint8_t { Normal, Bright, Blazing };

constexpr QRgb Brighten(QRgb color, Brightness brightness) {
    if (brightness == Brightness::Normal) return color;
    const int divisor = brightness == Brightness::Bright ? 12 : 6;
    const auto lift = [divisor](int part) { return part + (255 - part) / divisor; };
    return qRgb(lift(qRed(color)), lift(qGreen(color)), lift(qBlue(color)));
}

}  // namespace telvo
