/*
 * Draws a byte as two hexadecimal digits by plotting the '#' cells of a text bitmap into a stamp.
 * FontFor picks a bitmap and a scale that suit the tile size, and the width of a digit is read
 * from the bitmap itself, so the drawing loop is the same for every font.
 */
#include "graphics/hex_digits.h"

#include <span>
#include <string_view>

namespace telvo {
namespace {

// clang-format off
constexpr std::string_view kSpeck[] = {"#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#"};

// Each string is one pixel row of all 16 digits. They must all keep the same digit width, as only
// the first row is measured.
constexpr std::string_view kSmall[] = {
    "###| # |###|###|# #|###|###|###|###|###| # |## | ##|## |###|###",
    "# #|## |  #|  #|# #|#  |#  |  #|# #|# #|# #|# #|#  |# #|#  |#  ",
    "# #| # |###| ##|###|###|###|  #|###|###|###|## |#  |# #|## |## ",
    "# #| # |#  |  #|  #|  #|# #| # |# #|  #|# #|# #|#  |# #|#  |#  ",
    "###|###|###|###|  #|###|###| # |###|###|# #|## | ##|## |###|#  ",
};

constexpr std::string_view kBold[] = {
    " #### |  ##  | #### | #### |   ## |######| #### |######| #### | #### | #### |##### | #### |##### |######|######",
    "##  ##| ###  |##  ##|##  ##|  ### |##    |##    |    ##|##  ##|##  ##|##  ##|##  ##|##  ##|##  ##|##    |##    ",
    "##  ##|  ##  |    ##|    ##| #### |##### |##### |   ## |##  ##|##  ##|##  ##|##  ##|##    |##  ##|##    |##    ",
    "##  ##|  ##  |   ## |  ### |## ## |    ##|##  ##|   ## | #### | #####|######|##### |##    |##  ##|##### |##### ",
    "##  ##|  ##  |  ##  |    ##|######|    ##|##  ##|  ##  |##  ##|    ##|##  ##|##  ##|##    |##  ##|##    |##    ",
    "##  ##|  ##  | ##   |##  ##|   ## |##  ##|##  ##|  ##  |##  ##|    ##|##  ##|##  ##|##  ##|##  ##|##    |##    ",
    " #### |######|######| #### |   ## | #### | #### |  ##  | #### | #### |##  ##|##### | #### |##### |######|##    ",
};
// clang-format on

/// Rows of the digits 0 to F side by side, and how often each pixel is repeated.
struct Font {
    std::span<const std::string_view> Rows;
    int Scale;
};

// Two digits and the pixel between them take 3, 7, 13, 19 and 25 pixels, in the order of these
// cases.
Font FontFor(int tile_size) {
    if (tile_size < 8) return {kSpeck, 1};
    if (tile_size < 16) return {kSmall, 1};
    if (tile_size < 24) return {kBold, 1};
    if (tile_size < 28) return {kSmall, 3};
    return {kBold, 2};
}

}  // namespace

void DrawHexDigits(Stamp& stamp, QPoint corner, std::uint8_t value, int tile_size, QRgb color) {
    const auto [rows, scale] = FontFor(tile_size);
    const int width = int(rows[0].find('|'));
    for (const int digit : {value / 16, value % 16}) {
        for (int y = 0; y < int(rows.size()) * scale; ++y) {
            for (int x = 0; x < width * scale; ++x) {
                // The 1 skips the separator: in the small font, digit A starts at character 10 * 4
                // = 40. Dividing by the scale repeats each cell across and down.
                if (rows[y / scale][digit * (width + 1) + x / scale] == '#') {
                    stamp.Plot(corner + QPoint(x, y), color);
                }
            }
        }
        // The corner is this function's own copy, so moving it on for the low digit does not
        // affect the caller.
        corner.rx() += width * scale + 1;
    }
}

}  // namespace telvo
