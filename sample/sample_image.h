#pragma once

#include "rom/rom_image.h"

namespace telvo::sample {

/// An image that is laid out like the game but holds only our own content, the same at every run. It
/// can be edited, not played.
RomImage MakeSampleImage();

// The kinds of content. Each is in the file of its name.

void AddAreaMaps(RomImage& image);     ///< After layer 3.
void AddBackgrounds(RomImage& image);  ///< After the rooms.
void AddBehaviorValues(RomImage& image);
void AddFixedPalettes(RomImage& image);
void AddGameCode(RomImage& image);
void AddGraphicSets(RomImage& image);
void AddLayer3(RomImage& image);
void AddPlmTables(RomImage& image);
void AddPoses(RomImage& image);
void AddRoomTables(RomImage& image);  ///< After the rooms.
void AddRooms(RomImage& image);
void AddSpecialGraphics(RomImage& image);
void AddSpeciesTables(RomImage& image);
void AddTexts(RomImage& image);

}  // namespace telvo::sample
