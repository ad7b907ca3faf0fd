/*
 * Draws a planet for every entry, cuts it into tiles and compresses it, then puts the streams into
 * their slots. The parallel part changes nothing but the entry it was given, and the shared image
 * is written afterwards, one stream at a time.
 */
#include <vector>

#include "free_space.h"
#include "parallel.h"
#include "pictures.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

struct Special {
    Slot Where;
    int BitsPerPixel;
    int Size;  ///< Of its planet, in pixels.
    Bytes Stream = {};
};

}  // namespace

void AddSpecialGraphics(RomImage& image) {
    std::vector<Special> specials = {
        {{0xA6000, 0x20D8}, 8, 128}, {{0xA80D8, 0x2509}, 4, 128}, {{0xAA5E1, 0x024E}, 8, 24},
        {{0xAA82F, 0x285A}, 8, 120}, {{0xAD089, 0x068A}, 2, 64},  {{0xAD713, 0x0DAF}, 2, 96},
        {{0xAE4C2, 0x144C}, 4, 96},  {{0xAF90E, 0x57FC}, 4, 120}, {{0xB510A, 0x1B6C}, 4, 104},
        {{0xB6C76, 0x0F8E}, 4, 80},  {{0xB9803, 0x2154}, 4, 112}, {{0xBB957, 0x1EA5}, 4, 88},
        {{0xBD7FC, 0x0FE2}, 4, 72},  {{0xBE7DE, 0x0721}, 2, 56},  {{0xC0304, 0x32BD}, 4, 64},
        {{0xC3CD6, 0x3079}, 8, 112}, {{0xCE089, 0x0C3B}, 4, 56},
    };
    ForEachInParallel(specials, [](Special& special) {
        const auto planet = [&](int x, int y) { return PlanetPixel(x, y, special.Size); };
        // Rows of 16 tiles, so a size of 24 gives 3 rows and 48 tiles. The size must be a multiple
        // of 8.
        special.Stream =
            RecompressBytes(CutIntoTiles(planet, 16, special.Size / 8 * 16, special.BitsPerPixel));
    });
    for (const Special& special : specials) PlaceStream(image, special.Where, special.Stream);
}

}  // namespace telvo::sample
