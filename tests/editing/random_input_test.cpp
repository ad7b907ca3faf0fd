#include <initializer_list>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include <QApplication>

#include "base/files.h"
#include "level_editor_test.h"
#include "rom/codec.h"
#include "room/offset_list.h"

namespace telvo {
namespace {

constexpr int kStepsPerRound = 100;

/// Names the parts in which two rooms differ.
QStringList DifferingParts(Room one, Room other) {
    for (Room* room : {&one, &other}) {
        // An empty FX1 list is one word long, and the rest of its entry is the next room's.
        if (!room->HasLiquidSurface()) room->CurrentFX1.reset();
        // What the room knows of the entry as stored is not part of the room.
        room->LoadedFX1 = room->CurrentFX1.value_or(FX1Entry{});
    }
    QStringList parts;
    if (one.Level.Layer1Tiles != other.Level.Layer1Tiles) parts << "layer 1";
    if (one.Level.Layer2Tiles != other.Level.Layer2Tiles) parts << "layer 2";
    if (one.Level.BTSBytes != other.Level.BTSBytes) parts << "BTS";
    if (one.ScrollValues != other.ScrollValues) parts << "scrolls";
    if (one.CurrentFX1 != other.CurrentFX1) parts << "FX1";
    if (one.EnemyPopulation != other.EnemyPopulation) parts << "enemies";
    if (one.PLMPopulation != other.PLMPopulation) parts << "PLMs";
    if (parts.isEmpty() && one != other) parts << "the rest";
    return parts;
}

void ExpectSame(Room found, Room expected) {
    EXPECT_EQ(DifferingParts(std::move(found), std::move(expected)), QStringList());
}

/// A user with no plan, whose mouse also strays beyond the room.
class RandomInputTest : public LevelEditorTest {
protected:
    RandomInputTest() {
        QObject::connect(&editor_, &LevelEditor::QuickBTSRequested,
                         [this](int block) { editor_.SetBTS(block, Below(256)); });
    }

    void Step() {
        switch (Below(10)) {
            case 0:
                return Fiddle();
            case 1:
                return DropOnRoom();
            case 2:
                return ScrollTo({Below(TheRoom().RoomWidthBlocks()), Below(TheRoom().RoomHeightBlocks())});
            case 3:
            case 4:
                MoveMouse(room_.View(), SpotInRoom());
                return PressAnyKey();
            case 5:
                return Drag(SpotOnObject());
            default:
                return Drag(SpotInRoom());
        }
    }

    /// Level data that has outgrown its place gets a new one, as the warning would have the user do.
    void MakeRoomForLevelData() {
        const int size = int(RecompressBytes(EncodeLevelData(TheRoom().Level)).size());
        const PcOffset place = SnesToPc(TheRoom().CurrentState.LevelDataPointer);
        const auto space = SpaceAt(place, ParseOffsetList(ReadFile(Folder().File("level_entries.txt"))));
        if (place < sample::kFreeSpaceAfterLevelData && size <= space) return;
        Doc().EditRoom([&](Room& room) { room.CurrentState.LevelDataPointer = PcToSnes(free_space_); });
        free_space_ += size;
    }

private:
    /// Unlike the standard distributions, this gives the same numbers with every library.
    int Below(int limit) { return int(random_() % limit); }

    template <typename Value>
    Value OneOf(std::initializer_list<Value> values) {
        return values.begin()[Below(int(values.size()))];
    }

    QPoint SpotIn(QRect area) { return area.topLeft() + QPoint{Below(area.width()), Below(area.height())}; }
    QPoint SpotInRoom() { return SpotIn(room_.View().visibleRegion().boundingRect()); }

    QPoint SpotOnObject() {
        std::vector<QPoint> spots;
        for (const EnemyInstance& enemy : TheRoom().EnemyPopulation) spots.emplace_back(enemy.X, enemy.Y);
        for (const PLMEntry& plm : TheRoom().PLMPopulation) {
            spots.push_back(QPoint(plm.X, plm.Y) * kBlockPixels + QPoint(8, 8));
        }
        const QRect room(0, 0, TheRoom().RoomWidthBlocks() * kBlockPixels,
                         TheRoom().RoomHeightBlocks() * kBlockPixels);
        std::erase_if(spots, [&](QPoint spot) { return !room.contains(spot); });
        return spots.empty() ? SpotInRoom() : room_.Pixel(spots[Below(int(spots.size()))]);
    }

    Mouse AnyMouse() {
        return {OneOf({Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}),
                OneOf({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier})};
    }

    void PressAnyKey() {
        const Qt::Key key = OneOf({Qt::Key_Left, Qt::Key_Up, Qt::Key_Equal, Qt::Key_7, Qt::Key_NumberSign,
                                   Qt::Key_A, Qt::Key_C, Qt::Key_D, Qt::Key_L, Qt::Key_Z});
        PressKey(window_, key, OneOf({Qt::NoModifier, Qt::ShiftModifier}));
    }

    /// Keys and other buttons get in between.
    void Drag(QPoint spot) {
        QWidget& view = room_.View();
        const Mouse mouse = AnyMouse();
        PressMouse(view, spot, mouse);
        ClosePopUp();
        for (int moves = Below(4); moves > 0; --moves) {
            const int reach = OneOf({4, 40, 40, 700});
            spot += SpotIn({-reach, -reach, 2 * reach, 2 * reach});
            MoveMouse(view, spot, mouse.Keys);
            if (Below(8) == 0) PressAnyKey();
            const Mouse other = AnyMouse();
            if (Below(8) == 0 && other.Button != mouse.Button) Click(view, spot, other);
            ClosePopUp();
        }
        ReleaseMouse(view, spot, mouse);
    }

    void ClosePopUp() {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }

    /// With the clipboard or the type selector.
    void Fiddle() {
        QWidget& control = Find(window_, OneOf({"MenuPicture1", "MenuPicture1", "PreviewClip", "HFlip",
                                                "VFlip", "VScroll1", "BTSMenuFlip_0"}));
        const QRect seen = control.visibleRegion().boundingRect();
        const QPoint start = SpotIn(seen);
        DragMouse(control, start, control, SpotIn(seen));
    }

    void DropOnRoom() {
        QWidget& source = Find(window_, OneOf({"BTS_Image1", "Slopes1", "Special1"}));
        const QPoint start = SpotIn(source.rect());
        DragMouse(source, start, room_.View(), SpotInRoom());
    }

    std::mt19937 random_{1994};
    PcOffset free_space_ = sample::kFreeSpaceAfterLevelData;
};

TEST_F(RandomInputTest, SaveStoresExactlyTheRoomInMemoryAndSparesAllOthers) {
    enum class Mode { BothLayers, Layer1, Layer2, Scrolls };
    const struct {
        RoomId Id;
        int TileSize;
        Mode Shown;
    } rounds[] = {
        {sample::kSmallRoom, 16, Mode::BothLayers},       {sample::kSmallRoom, 32, Mode::Layer2},
        {sample::kRoomWithLayer2, 24, Mode::Layer2},      {sample::kRoomWithLayer2, 12, Mode::Layer1},
        {sample::kLargestRoom, 4, Mode::BothLayers},      {sample::kLargestRoom, 8, Mode::Scrolls},
        {sample::kRoomWithEmptyFX1, 32, Mode::Layer1},    {sample::kRoomWithLongLevelData, 8, Mode::Layer1},
        {sample::kCeresRoomWithoutCRE, 20, Mode::Layer1}, {sample::kRoomWithoutScrollData, 8, Mode::Scrolls},
    };
    const RomImage before = Image();
    std::map<RoomId, Room> edited;
    QStringList changed;
    for (const auto& round : rounds) {
        SCOPED_TRACE(QString("Room %1 at tile size %2").arg(Hex(round.Id)).arg(round.TileSize).toStdString());
        Doc().OpenRoom(round.Id);
        const Room opened = TheRoom();
        const auto set_view = [&](ViewOptions& options) {
            options.TileSize = round.TileSize;
            options.ShowLayer1 = round.Shown != Mode::Layer2;
            options.ShowLayer2 = round.Shown != Mode::Layer1;
            options.ScrollEditor = round.Shown == Mode::Scrolls;
        };
        for (int step = 0; step < kStepsPerRound; ++step) {
            if (step % 10 == 0) Doc().EditView(set_view);  // The Z key zooms, and leaves the scroll editor.
            Step();
        }
        changed += DifferingParts(TheRoom(), opened);

        MakeRoomForLevelData();
        Room in_memory = TheRoom();
        in_memory.LoadedScrollValues = in_memory.ScrollValues;
        in_memory.StoredEnemyPopulation = in_memory.EnemyPopulation;
        // A layer 2 that the editor lays out anew is saved with this byte after it.
        LevelData& level = in_memory.Level;
        if (level.HasLayer2() && level.Tail.empty() && !level.EndsAtLayer2) level.Tail = {0};
        ExpectSame(Saved(), in_memory);
        edited[round.Id] = in_memory;
    }
    EXPECT_THAT(changed,
                testing::IsSupersetOf({"layer 1", "layer 2", "BTS", "scrolls", "FX1", "enemies", "PLMs"}));

    const RomImage after = Image();
    for (const RoomId id : Doc().RoomList()) {
        SCOPED_TRACE(Hex(id).toStdString());
        if (edited.contains(id)) {
            ExpectSame(LoadRoomState(after, id).Loaded, edited[id]);
            continue;
        }
        const Room standard = LoadRoomState(before, id).Loaded;
        for (const StateListEntry& state : standard.States) {
            ExpectSame(
                LoadRoomState(after, id, state.Choice).Loaded,
                state.Choice == standard.Choice ? standard : LoadRoomState(before, id, state.Choice).Loaded);
        }
    }
}

}  // namespace
}  // namespace telvo
