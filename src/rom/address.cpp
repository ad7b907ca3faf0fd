/*
 * Takes the first two characters as bank, the last four as address.
 */
#include "rom/address.h"

#include "base/hex.h"

namespace telvo {

SnesAddress ParseSnesHex(QStringView digits) {
    return {std::uint8_t(ParseHex(digits.left(2))), std::uint16_t(ParseHex(digits.right(4)))};
}

}  // namespace telvo
