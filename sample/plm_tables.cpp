#include <cstdint>
#include <vector>

#include "free_space.h"
#include "game/plm_type.h"
#include "game_facts.h"
#include "sample_image.h"

namespace telvo::sample {
namespace {

using Words = std::vector<std::uint16_t>;

constexpr int kFirstGreenDoorCap = 0xC872, kFirstRedDoorCap = 0xC88A, kLastRedDoorCap = 0xC89C;
constexpr int kFirstItem = 0xEED7, kItemKinds = 21;
constexpr std::uint16_t kSetup = 0xB3D0;
constexpr std::uint16_t kSleep = 0x86B4;

/// The tanks come first among the items, and the two suits have one instruction more than the rest.
Bytes ItemList(int kind) {
    constexpr int kVariaSuit = 12, kGravitySuit = 13;
    constexpr std::uint8_t kItemMusic = 0x02;
    const std::vector<Words> tanks = {{0x8968, 100}, {0x89A9, 5}, {0x89D2, 5}, {0x89FB, 5}};

    Words hand_over =
        kind < std::ssize(tanks) ? tanks[kind] : Words{0x88F3, std::uint16_t(1 << (kind - 4) % 16)};
    if (kind == kVariaSuit || kind == kGravitySuit) hand_over.insert(hand_over.begin(), 0xE29D);
    return Encode(Words(10 + kind % 3, kSleep), Words{0x8899, 0x8BDD}, kItemMusic, hand_over, kSleep);
}

Bytes DoorCapList(int type) {
    return Encode(Words(10, kSleep), std::uint8_t(type >= kFirstRedDoorCap ? 5 : 1), kSleep);
}

}  // namespace

/// Every PLM type's header, and as much of its instruction list as the editor looks at.
void AddPlmTables(RomImage& image) {
    Stretch item_lists(image, 0x26099, 0x26E0D);   // $84:E099
    Stretch other_lists(image, 0x24185, 0x24700);  // $84:C185

    for (const int type : PlmTypeTable()) {
        PlmHeader header{.SetupPointer = kSetup};
        if (type >= kFirstItem) {
            header.InstructionListPointer = item_lists.Add(ItemList((type - kFirstItem) / 4 % kItemKinds));
        } else if (type >= kFirstGreenDoorCap && type <= kLastRedDoorCap) {
            header.InstructionListPointer = other_lists.Add(DoorCapList(type));
        } else {
            header.InstructionListPointer = other_lists.Add(kSleep);
        }
        Place(image, PlmOffset(type), header);
    }
}

}  // namespace telvo::sample
