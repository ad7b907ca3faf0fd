#pragma once

#include <cstdint>

#include <QString>

namespace telvo {

/// Upper-case hexadecimal digits without leading zeros.
QString Hex(std::uint32_t value);

/// Exactly `width` upper-case hexadecimal digits; a larger value loses its leading ones.
QString PadHex(std::uint32_t value, int width);

/// The value of the hexadecimal digits that a text starts with (seven at most); 0 when there are none.
int ParseHex(QStringView text);

/// What a hexadecimal box makes of typed or pasted text: its digits, in upper case.
QString HexKeyFilter(QStringView text);

}  // namespace telvo
