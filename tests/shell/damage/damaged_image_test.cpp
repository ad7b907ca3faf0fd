#include <ostream>

#include <QFile>

#include "base/error.h"
#include "base/files.h"
#include "shell/damage/damage.h"
#include "shell/damage/damage_test.h"
#include "support/byte_checks.h"
#include "support/sample_rooms.h"

namespace telvo {
namespace {

constexpr int kStepsPerWindow = 6;

/// Each has doors, enemies and PLMs or a background, so that their editors have something to open.
constexpr RoomId kFurnishedRooms[] = {sample::kSmallRoom,       sample::kRoomWithLayer2,
                                      sample::kFirstRoom,       sample::kRoomWithBackground,
                                      sample::kRoomWithRoomVar, sample::kMode7Room};

void ScrambleBanks(Bytes& image, int first, int last, int spacing, Dice& dice) {
    Scramble(image, SnesToPc(std::uint8_t(first), 0x8000), SnesToPc(std::uint8_t(last + 1), 0x8000), spacing,
             dice);
}

/// One kind of damage. Where it is left to chance, every use of it gives another image.
struct ImageDamage {
    const char* Name;
    void (*Apply)(Bytes& image, Dice& dice);
};

void PrintTo(const ImageDamage& damage, std::ostream* out) {
    *out << damage.Name;
}

constexpr ImageDamage kRoomTables{"RoomTables", [](Bytes& image, Dice& dice) {
                                      ScrambleBanks(image, 0x8F, 0x8F, dice.Among({12, 40}), dice);
                                      for (const int bank : {0x83, 0xA1, 0xB4})
                                          ScrambleBanks(image, bank, bank, 4, dice);
                                  }};

constexpr ImageDamage kCompressedBlocks{"CompressedBlocks", [](Bytes& image, Dice& dice) {
                                            const int spacing = dice.Among({30, 300, 1500});
                                            ScrambleBanks(image, 0x95, 0x99, spacing, dice);
                                            ScrambleBanks(image, 0xB9, 0xCE, spacing, dice);
                                        }};

constexpr ImageDamage kEditorTables{"EditorTables", [](Bytes& image, Dice& dice) {
                                        const int spacing = dice.Among({3, 20});
                                        ScrambleBanks(image, 0x80, 0x8E, spacing, dice);
                                        ScrambleBanks(image, 0x90, 0x9B, spacing, dice);
                                        for (const int bank : {0xA0, 0xB4, 0xB5})
                                            ScrambleBanks(image, bank, bank, spacing, dice);
                                    }};

constexpr ImageDamage kCutOff{
    "CutOff", [](Bytes& image, Dice& dice) {
        // In the cartridge's header, the room tables, the enemies, the maps, the graphics and the level data.
        image.resize(dice.Among({1, 0x7FC0, 0x79200, 0x7E000, 0x108000, 0x1A8000, 0x1C8000, 0x230000}) +
                     dice.Below(dice.Among({1, 0x40, 0x8000})));
    }};

constexpr ImageDamage kAllZeros{"AllZeros", [](Bytes& image, Dice&) { image.assign(image.size(), 0x00); }};
constexpr ImageDamage kAllFF{"AllFF", [](Bytes& image, Dice&) { image.assign(image.size(), 0xFF); }};

constexpr ImageDamage kImageDamages[] = {kRoomTables, kCompressedBlocks, kEditorTables,
                                         kCutOff,     kAllZeros,         kAllFF};

class DamagedImageTest : public DamageTest, public testing::WithParamInterface<ImageDamage> {
protected:
    void PutDamagedImage() {
        Bytes image = SoundImage();
        GetParam().Apply(image, Chance());
        PutImage(image);
    }
};

TEST_P(DamagedImageTest, FromTheStart) {
    PutDamagedImage();
    Start();
    VisitEverything(
        [&] {
            PutDamagedImage();
            OpenRoom(Chance().Among(kFurnishedRooms));
        },
        kStepsPerWindow);
}

INSTANTIATE_TEST_SUITE_P(, DamagedImageTest, testing::ValuesIn(kImageDamages),
                         testing::PrintToStringParamName());

TEST_F(DamageTest, ImageIsDamagedOrDeletedBehindTheProgramsBack) {
    const auto damage = [&] {
        if (Chance().OneIn(5)) return PutImage(std::nullopt);
        Bytes image = SoundImage();
        Chance().Among(kImageDamages).Apply(image, Chance());
        PutImage(image);
    };
    Start();
    // Half of the windows open on the damage, and the others meet it once they are open.
    Hands().OnWindow = damage;
    VisitEverything(
        [&] {
            PutImage(SoundImage());
            OpenRoom(Chance().Among(kFurnishedRooms));
            if (Chance().OneIn(2)) damage();
        },
        kStepsPerWindow);
}

/// Since each window opens on the sound image here, this also shows that the visits miss none.
TEST_F(DamageTest, ImageIsDeletedUnderEveryWindow) {
    const auto open_sound_room = [&](RoomId room) {
        PutImage(SoundImage());
        OpenRoom(room);
    };
    Start();
    Hands().OnWindow = [&] { PutImage(std::nullopt); };
    VisitEverything([&] { open_sound_room(sample::kSmallRoom); }, kStepsPerWindow);
    open_sound_room(sample::kRoomWithBackground);
    Hands().Visit([&] { ChooseItem("mnuBackgroundEditor"); }, kStepsPerWindow);

    EXPECT_FALSE(QFile::exists(ImagePath()));
    const QString windows =
        "AddSubtractEP BG_Editor DoorForm1 EnemyMiscellaneousEdit1 EnemyVulnerabilities1 ExceptionRooms1 FX1_1 "
        "GameBehavior1 GraphicEditor HotKeysForm1 Layer3Editor LoadPoints1 MakeDefaults MiscForm1 PLMForm "
        "Palette1 PaletteBlendForm1 Plugins PointerForm1 Poses1 RoomFromMap1 RoomHeader1 RoomVar1 SamusForm "
        "SaveScrollPLM1 SpeciesForm States1 TextForm";
    for (const QString& window : windows.split(' ')) {
        EXPECT_TRUE(Hands().WindowsSeen().contains(window)) << window.toStdString();
    }
}

/// Each command that writes meets an image that cannot be written. It says so, and the image stays as it was.
TEST_F(DamageTest, ImageIsReadOnlyUnderEveryWindow) {
    QFile::setPermissions(ImagePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    Start();
    VisitEverything([&] { OpenRoom(Chance().Among(kFurnishedRooms)); }, kStepsPerWindow);

    EXPECT_EQ(Differences(SoundImage(), ReadFile(ImagePath())), "");
    const QString refusal = FileError(ImagePath(), "The file is read-only.").Message();
    EXPECT_GE(Owner().Texts().count(refusal), 10);
}

/// Behind a copier header and with one byte appended, the image is read at the right places, but its length
/// leaves them a guess. Each command that writes says so, and the image stays as it was.
TEST_F(DamageTest, ImageWhoseLengthLeavesItsHeaderInDoubtUnderEveryWindow) {
    Bytes image(kCopierHeaderSize);
    image.insert(image.end(), SoundImage().begin(), SoundImage().end());
    image.push_back(0);
    PutImage(image);
    Start();
    VisitEverything([&] { OpenRoom(Chance().Among(kFurnishedRooms)); }, kStepsPerWindow);

    EXPECT_EQ(Differences(image, ReadFile(ImagePath())), "");
    const QString refusal = QDir::toNativeSeparators(ImagePath()) +
                            QString("\n\nThe image is %1 bytes long: neither whole banks").arg(image.size());
    EXPECT_GE(Owner().Texts().filter(refusal).size(), 10);
}

TEST_F(DamageTest, RoomsOfImpossibleSizes) {
    constexpr PcOffset kWidth = 4, kHeight = 5;
    Start();
    VisitEverything(
        [&] {
            const RoomId room = Chance().Among(kFurnishedRooms);
            const QSize size =
                Chance().Among<QSize>({{0, 0}, {0, 3}, {3, 0}, {255, 255}, {255, 1}, {1, 255}});
            Bytes image = SoundImage();
            image[room + kWidth] = std::uint8_t(size.width());
            image[room + kHeight] = std::uint8_t(size.height());
            PutImage(image);
            OpenRoom(room);
        },
        kStepsPerWindow);
}

TEST_F(DamageTest, DamagedRoomsAreOpenedPaintedAndSaved) {
    Start();
    ChooseItem("mnuShowAll");
    int whole = 0;
    constexpr int kRooms = 30;
    for (int round = 0; round < kRooms; ++round) {
        Bytes image = SoundImage();
        Chance().Among({kRoomTables, kRoomTables, kCompressedBlocks}).Apply(image, Chance());
        PutImage(image);
        OpenRoom(Chance().Among(Program().RoomList()));
        whole += Program().CurrentRoom().IsWhole();
        Hands().Work(*Window().Editor().FakeFrame1(), 3);
        ChooseItem("mnuSaveRoom");
    }
    // The damage must be light enough for some rooms to load, and heavy enough to stop others.
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, kRooms);
}

}  // namespace
}  // namespace telvo
