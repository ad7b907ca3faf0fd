/*
 * Starts from a 3 MiB image of free bytes, lets one call after another write its kind of content
 * into that same image, and returns the result.
 */
#include "sample_image.h"

#include "free_space.h"

namespace telvo::sample {

RomImage MakeSampleImage() {
    constexpr int kImageSize = 0x300000;
    RomImage image(Bytes(kImageSize, kFreeByte), 0, "sample.smc");

    AddGameCode(image);
    AddGraphicSets(image);
    AddSpecialGraphics(image);
    AddLayer3(image);
    AddAreaMaps(image);
    AddRooms(image);
    AddTexts(image);
    AddBackgrounds(image);
    AddPlmTables(image);
    AddSpeciesTables(image);
    AddRoomTables(image);
    AddFixedPalettes(image);
    AddBehaviorValues(image);
    AddPoses(image);

    return image;
}

}  // namespace telvo::sample
