/*
 * Fills the lists that a room's states point to. Furnish serves the standard state: it picks PLMs,
 * then FX1, then calls Populate for the enemies, while Populate alone serves the further states.
 * Random choices are seeded with the room's Id, so another run repeats them. The list of standing
 * places shrinks as it is used, so what an item takes is not offered to the enemies of the
 * standard state. The item and door counters run on across rooms, so their numbers depend on the
 * order in which rooms are furnished.
 */
#include "room_contents.h"

#include <algorithm>
#include <array>

#include "cave.h"
#include "random.h"
#include "room/level_data.h"
#include "rooms.h"

namespace telvo::sample {
namespace {

constexpr RoomId kRoomWithDoorFX1 = 0x792B3;
constexpr int kSaveRoomSet = 0x19;
// ChoosePLMs subtracts this from a graphic set to index kStations, so the range must match that
// array: 0x19 - 0x15 + 1 = 5 entries.
constexpr int kFirstStationSet = 0x15;

// Where every state of the game puts both parts of the gunship.
constexpr std::uint16_t kGunshipX = 0x0480;
constexpr std::uint16_t kGunshipY = 0x0478;
constexpr std::uint16_t kProcessed = 0x2000;

struct Species {
    std::uint16_t Id;
    int Altitude;  ///< Of its centre above the floor, in pixels.
};

/// Four for each area.
constexpr Species kFauna[][4] = {
    {{0xDCFF, 8}, {0xD47F, 40}, {0xCEBF, 8}, {0xF653, 32}},
    {{0xDC7F, 8}, {0xD63F, 40}, {0xCFFF, 8}, {0xD93F, 13}},
    {{0xDCBF, 8}, {0xD2FF, 40}, {0xE9BF, 24}, {0xDABF, 8}},
    {{0xE9FF, 36}, {0xE8FF, 32}, {0xEA3F, 8}, {0xE77F, 40}},
    {{0xD77F, 8}, {0xD6FF, 40}, {0xCFBF, 4}, {0xD03F, 8}},
    {{0xDD7F, 40}, {0xD23F, 40}, {0xD9FF, 20}, {0xF793, 32}},
    {{0xE1FF, 8}, {0xE1FF, 8}, {0xD87F, 40}, {0xD87F, 24}},
    {{0xDCFF, 8}, {0xD47F, 40}, {0xCEFF, 8}, {0xDB3F, 16}},
};

bool IsStation(const RoomPlan& room) {
    return room.GraphicSet >= kFirstStationSet && room.GraphicSet <= kSaveRoomSet;
}

/// Picks a place, and keeps the next ones away from it.
QPoint TakePlace(std::vector<QPoint>& places, Random& random) {
    // The list must not be empty, since Below takes a remainder by its size.
    const QPoint place = places[random.Below(int(places.size()))];
    // The chosen place is at distance 0 and goes too. After (5, 5), the place (6, 6) at distance 2
    // is dropped and (7, 6) at distance 3 stays.
    std::erase_if(places, [place](QPoint other) { return (other - place).manhattanLength() < 3; });
    return place;
}

std::vector<EnemyInstance> ChooseEnemies(const RoomPlan& room, std::vector<QPoint> places, int state_number) {
    std::vector<EnemyInstance> enemies;
    if (IsStation(room)) return enemies;
    if (room.Id == kLandingSite) {
        enemies = {{0xD07F, kGunshipX, kGunshipY, 0, 0x2400},
                   {0xD0BF, kGunshipX, kGunshipY, 0, 0x2400},
                   {0xD0BF, kGunshipX, kGunshipY, 0, 0x2400, 0, 0, 1},
                   {0xDCFF, 424, 168, 0, kProcessed, 0, 2}};
    }
    // The factor leaves four seeds per Id, so states 0 to 3 differ from one another and from those
    // of the next Id.
    Random random(room.Id * 4 + state_number);
    const int first_kind = random.Below(4);
    // A room of 6 screens asks for 2 + 2 = 4 enemies and one of 24 or more for 10; fewer result
    // when the places run out.
    for (int i = 0; i < std::min(2 + room.Screens() / 3, 10) && !places.empty(); ++i) {
        // Three of the area's four entries take turns. With first_kind 3 the order is 3, 0, 1 and
        // then 3 again.
        const Species species = kFauna[room.Area][(first_kind + i % 3) % 4];
        // A place is a block, and foot is the middle of its lower edge in pixels. The altitude is
        // then taken off to get the centre.
        const QPoint foot = TakePlace(places, random) * kBlockPixels + QPoint(kBlockPixels / 2, kBlockPixels);
        enemies.push_back({.Species = species.Id,
                           .X = std::uint16_t(foot.x()),
                           .Y = std::uint16_t(foot.y() - species.Altitude),
                           .Orientation = std::uint16_t(i % 2),
                           .Special = kProcessed,
                           .Speed = std::uint16_t(1 + i % 3)});
    }
    return enemies;
}

/// Each species once, with the palette that it gets.
std::vector<std::array<std::uint16_t, 2>> AllowedSpecies(const std::vector<EnemyInstance>& enemies) {
    constexpr std::array<std::uint16_t, 4> kPalettes = {1, 2, 3, 7};
    std::vector<std::array<std::uint16_t, 2>> allowed;
    for (const EnemyInstance& enemy : enemies) {
        if (std::ranges::any_of(allowed, [&](const auto& entry) { return entry[0] == enemy.Species; }))
            continue;
        // The size before the insertion selects the palette, so the first four species get 1, 2, 3
        // and 7, and a fifth shares 1 again.
        allowed.push_back({enemy.Species, kPalettes[allowed.size() % kPalettes.size()]});
    }
    return allowed;
}

PLMEntry MakePLM(int type, QPoint block, int parameter) {
    return {std::uint16_t(type), std::uint8_t(block.x()), std::uint8_t(block.y()), std::uint16_t(parameter)};
}

/// The landing site's first view is arranged by hand.
void KeepFirstViewClear(const RoomPlan& room, std::vector<QPoint>& places) {
    if (room.Id != kLandingSite) return;
    std::erase_if(places,
                  [](QPoint place) { return place.x() < 2 * kScreenBlocks && place.y() < kScreenBlocks; });
}

}  // namespace

// The PLM lists end where the landing site's header begins, and the FX1 entries where AddRooms
// starts its door records, so these bounds depend on where that data lies.
RoomContents::RoomContents(RomImage& image)
    : enemies_(image, 0x108000, 0x10EBD1),       // $A1:8000
      enemy_sets_(image, 0x1A0000, 0x1A2000),    // $B4:8000
      plms_(image, 0x78000, kLandingSite),       // $8F:8000
      scroll_changes_(image, 0x7C800, 0x7C98E),  // $8F:C800
      fx1_(image, 0x18000, kDoorRecords) {}      // $83:8000

void RoomContents::Furnish(StateRecord& state, const RoomPlan& room, std::vector<QPoint> places,
                           const std::vector<std::uint16_t>& entrances) {
    KeepFirstViewClear(room, places);
    // ChoosePLMs takes the list by reference and removes what it uses, so it has to run before
    // Populate.
    state.PLMPointer = plms_.Add(ChoosePLMs(room, places), PLMEntry::kEndWord);
    state.FX1Pointer = AddFX1(room, entrances);
    Populate(state, room, places, 0);
}

void RoomContents::Populate(StateRecord& state, const RoomPlan& room, std::vector<QPoint> places,
                            int state_number) {
    KeepFirstViewClear(room, places);
    const std::vector<EnemyInstance> enemies = ChooseEnemies(room, places, state_number);
    // The landing site's list also holds the gunship's parts, so its size is not used as the count
    // there.
    const auto kill_count = std::uint8_t(room.Id == kLandingSite ? 0 : enemies.size());
    state.EnemyPopulationPointer = enemies_.Add(enemies, EnemyInstance::kEndWord, kill_count);
    state.EnemySetPointer = enemy_sets_.Add(AllowedSpecies(enemies), EnemyInstance::kEndWord);
}

std::vector<PLMEntry> RoomContents::ChoosePLMs(const RoomPlan& room, std::vector<QPoint>& places) {
    constexpr int kEnergyTank = 0xEED7, kItemKinds = 21, kScrollPLM = 0xB703;
    constexpr std::array kStations = {0xB6D3, 0xB76F, 0xB6DF, 0xB6EB, 0xB76F};
    // Grey, yellow, green and red; each is followed by those for the other three walls.
    constexpr std::array kDoorCaps = {0xC842, 0xC85A, 0xC872, 0xC88A};

    std::vector<PLMEntry> plms;
    if (!room.HasCRE() || places.empty()) return plms;
    if (IsStation(room)) {
        // Set 0x17 gives index 2 and thus 0xB6DF. The check for an empty list above keeps the
        // middle index valid.
        return {MakePLM(kStations[room.GraphicSet - kFirstStationSet], places[places.size() / 2], 0)};
    }

    Random random(room.Id);
    if (room.Id == kLandingSite) plms.push_back(MakePLM(kEnergyTank, {26, 3}, item_count_++));
    // The first four kinds are favoured: their chance is 1/2 + 1/2 * 4/21, about 60 percent.
    const int item = random.OneIn(2) ? random.Below(4) : random.Below(kItemKinds);
    plms.push_back(MakePLM(kEnergyTank + 4 * item, TakePlace(places, random), item_count_++));
    if (room.Doors.size() > 1) {
        const Doorway doorway = room.Doors[1].From;
        // A cap has one variant per wall, 6 apart in the order of Side: yellow in the top wall is
        // 0xC85A + 6 * 3 = 0xC86C.
        const int type = kDoorCaps[random.Below(kDoorCaps.size())] + 6 * int(doorway.Wall);
        plms.push_back(MakePLM(type, doorway.FirstCapBlock(), door_count_++));
    }
    // The item has used up places since the first check, so the list may be empty by now.
    if (room.HasScrollData && room.Screens() >= 8 && !places.empty()) {
        const Bytes make_second_screen_green = {0x01, 0x02, 0x80};
        plms.push_back(
            MakePLM(kScrollPLM, TakePlace(places, random), scroll_changes_.Add(make_second_screen_green)));
    }
    return plms;
}

std::uint16_t RoomContents::AddFX1(const RoomPlan& room, const std::vector<std::uint16_t>& entrances) {
    constexpr std::uint8_t kLava = 0x02, kAcid = 0x04, kWater = 0x06, kSpores = 0x08, kRain = 0x0A,
                           kHaze = 0x2C;
    constexpr std::array kOfArea = {kWater, kSpores, kLava, kWater, kWater, kAcid, kHaze, kWater};
    constexpr std::uint16_t kNoSurface = 0xFFFF;

    const auto entry = [&](std::uint16_t door, std::uint8_t type, int depth) {
        const bool liquid = type <= kWater;
        // Depth counts up from the room's lower edge. With screens of 256 pixels, a room two high
        // and a depth of 0x40 give 512 - 64 = 448.
        const int surface = room.Height * kScreenBlocks * kBlockPixels - depth;
        return FX1Entry{.DoorSelect = door,
                        .SurfaceStart = liquid ? std::uint16_t(surface) : kNoSurface,
                        .SurfaceNew = kNoSurface,
                        .Layer3Type = type,
                        .ABlend = 0x02,
                        .BBlend = std::uint8_t(type == kWater ? 0x18
                                               : liquid       ? 0x1E
                                                              : 0x0A),
                        .CBits = std::uint8_t(liquid ? 0x03 : 0x00),
                        .PaletteBlend = std::uint8_t(type == kWater ? 0x48 : 0x02)};
    };
    if (room.Id == kLandingSite) return fx1_.Add(entry(FX1Entry::kAnyDoor, kRain, 0));
    if (room.Id == kRoomWithDoorFX1) {
        // at() throws if fewer than two doors lead here. The entry for any door stands last, after
        // those for a certain door.
        return fx1_.Add(entry(entrances.at(1), kLava, 0x60), entry(entrances.at(0), kAcid, 0x50),
                        entry(FX1Entry::kAnyDoor, kWater, 0x40));
    }
    if (IsStation(room)) return 0;
    if (room.Id % 4 == 1) return fx1_.Add(FX1Entry::kNoEffects);
    return fx1_.Add(entry(FX1Entry::kAnyDoor, kOfArea[room.Area], 0x40));
}

void AddGunshipCode(RomImage& image) {
    // The game's landing code. The ship stops at its height less 19, but starts to slow down at a height
    // of its own, which no rule derives from the stop.
    constexpr PcOffset kSlowDown = 0x11280F;    // $A2:A80F CMP #$0300
    constexpr PcOffset kLoadHeight = 0x112814;  // $A2:A814 LDA $0AFC
    constexpr PcOffset kStop = 0x1128AD;        // $A2:A8AD CMP #$045F
    constexpr PcOffset kSetStop = 0x1128B2;     // $A2:A8B2 LDA #$045F
    constexpr std::uint8_t kCompareImmediate = 0xC9, kLoadImmediate = 0xA9, kLoadAbsolute = 0xAD;
    // 0x0478 - 0x19 = 0x045F. The comparison and the load below must agree on it.
    constexpr std::uint16_t kStopHeight = kGunshipY - 0x19;

    Place(image, kSlowDown, kCompareImmediate, std::uint16_t(0x0300));
    Place(image, kLoadHeight, kLoadAbsolute, std::uint16_t(0x0AFC));
    Place(image, kStop, kCompareImmediate, kStopHeight);
    Place(image, kSetStop, kLoadImmediate, kStopHeight);
}

}  // namespace telvo::sample
