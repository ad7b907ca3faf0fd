#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include "level_editor_test.h"

namespace telvo {
namespace {

constexpr std::uint16_t kSquare = 0x1001;
constexpr std::uint16_t kOddSized = 0x1002;
constexpr std::uint16_t kDoorCap = 0x1003;

class ObjectToolTest : public LevelEditorTest {
protected:
    ObjectToolTest() {
        MakePicture("enemies", kSquare, {16, 16}, {0, 0, 16, 16});
        MakePicture("enemies", kOddSized, {21, 13}, {0, 0, 21, 13});
        MakePicture("PLM", kSquare, {16, 16}, {0, 0, 16, 16});
        MakePicture("PLM", kDoorCap, {16, 112}, {0, 48, 16, 64});
        OpenBlank(sample::kRoomWithLayer2);
        SetSnap(false);
    }

    /// Qt writes no GIF, but reads a file by its content.
    void MakePicture(const QString& folder, std::uint16_t id, QSize size, QRect opaque) {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(opaque, Qt::magenta);
        picture.save(Folder().File(folder + "/" + PadHex(id, 4) + ".gif"), "PNG");
    }

    void SetSnap(bool snap) {
        Doc().EditPreferences([&](Settings& settings) { settings.SnapEnemiesToGrid = snap; });
    }

    void Populate(std::vector<EnemyInstance> enemies, std::vector<PLMEntry> plms = {}) {
        Doc().EditRoom([&](Room& room) {
            room.EnemyPopulation = enemies;
            room.PLMPopulation = plms;
        });
    }

    /// From one of the game's pixels, by pixels of the view.
    void DragBy(QPoint from, QPoint distance, Mouse mouse = {}) {
        const QPoint start = room_.Pixel(from);
        DragMouse(room_.View(), start, room_.View(), start + distance, mouse);
    }

    QPoint Enemy(int index) {
        return {TheRoom().EnemyPopulation[index].X, TheRoom().EnemyPopulation[index].Y};
    }
    QPoint PLM(int index) { return {TheRoom().PLMPopulation[index].X, TheRoom().PLMPopulation[index].Y}; }
    bool ShowsPictureAt(QPoint pixel) {
        return room_.View().grab().toImage().pixelColor(pixel) == Qt::magenta;
    }
};

TEST_F(ObjectToolTest, EnemiesAndPLMsFollowTheDragAtEveryTileSize) {
    for (const int size : {4, 8, 16, 24, 32}) {
        SCOPED_TRACE(size);
        editor_.SetTileSize(size);
        Populate({{kOddSized, 100, 60}, {0xD0BF, 300, 240}, {0xD07F, 300, 200}}, {{kDoorCap, 2, 5}});
        DragBy({100, 60}, {3 * size, size / 2});
        DragBy({300, 200}, {2 * size, -size});
        DragBy({40, 104}, {size + size / 2, size / 2 - 1});
        Saved();
        const StateRecord& state = TheRoom().CurrentState;
        const PcOffset enemies = SnesToPc(0xA1, state.EnemyPopulationPointer);
        EXPECT_EQ(BytesAt(enemies, 6), "02 10 94 00 44 00");
        EXPECT_EQ(BytesAt(enemies + 16, 6), "BF D0 4C 01 B8 00");
        EXPECT_EQ(BytesAt(enemies + 32, 6), "7F D0 4C 01 B8 00");
        EXPECT_EQ(BytesAt(SnesToPc(0x8F, state.PLMPointer), 4), "03 10 04 05");
    }
    EXPECT_EQ(Blocks(TheRoom()), "");
}

TEST_F(ObjectToolTest, SnapPutsTheCornerOnTheGridButAClickMovesNothing) {
    SetSnap(true);
    Populate({{kSquare, 101, 101}}, {{kDoorCap, 1, 0}});
    DragBy({101, 101}, {0, 0});
    room_.Click({1, 1});
    EXPECT_EQ(Enemy(0), QPoint(101, 101));
    EXPECT_EQ(PLM(0), QPoint(1, 0));

    DragBy({101, 101}, {2, 3});
    EXPECT_EQ(Enemy(0), QPoint(104, 112));

    // Scaled down, this picture has its centre in the next block.
    MakePicture("PLM", kOddSized, {31, 31}, {0, 0, 31, 31});
    editor_.SetTileSize(4);
    Populate({}, {{kOddSized, 9, 9}});
    room_.Click({9, 9});
    EXPECT_EQ(PLM(0), QPoint(9, 9));
}

TEST_F(ObjectToolTest, GunshipMovesAsOneUnlessItIsSplit) {
    Populate({{0xD07F, 200, 200}, {kSquare, 40, 40}, {0xD0BF, 200, 240}});
    DragBy({200, 200}, {30, -10});
    EXPECT_EQ(Enemy(0), QPoint(230, 190));
    EXPECT_EQ(Enemy(1), QPoint(40, 40));
    EXPECT_EQ(Enemy(2), QPoint(230, 190));

    const auto use_menu = [&](QPoint at, const char* item, bool offers_split) {
        WithWindow(
            "mnuEnemy", [&] { Click(room_.View(), at, kRight); },
            [&](QWidget& menu) {
                EXPECT_EQ(Find<QAction>(menu, "mnuSplitShip").isVisible(), offers_split);
                Click(menu, static_cast<QMenu&>(menu).actionGeometry(&Find<QAction>(menu, item)).center());
            });
    };
    use_menu({230, 190}, "mnuSplitShip", true);
    DragBy({230, 190}, {5, 5});
    EXPECT_EQ(Enemy(0), QPoint(235, 195));
    EXPECT_EQ(Enemy(2), QPoint(230, 190));

    int edited = -1;
    QObject::connect(&editor_, &LevelEditor::SpeciesEditorRequested, [&](int enemy) { edited = enemy; });
    use_menu({40, 40}, "mnuEnemyMenu", false);
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(Doc().Clipboard().Columns, 0);
}

TEST_F(ObjectToolTest, PLMStaysWithShiftOrAfterItsPopUpAndStopsAtTheRoomsEdge) {
    Populate({}, {{kSquare, 9, 9}, {kSquare, 3, 4}});
    std::vector<std::pair<int, QRect>> pop_ups;
    QObject::connect(&editor_, &LevelEditor::PLMPopUpRequested,
                     [&](int plm, QRect block) { pop_ups.emplace_back(plm, block); });
    room_.Drag({3, 4}, {6, 6}, kRight);
    DoubleClick(room_.View(), room_.Block({3, 4}));
    EXPECT_THAT(pop_ups,
                testing::AllOf(testing::SizeIs(2),
                               testing::Each(std::pair(
                                   1, QRect(room_.View().mapToGlobal(QPoint(48, 64)), QSize(16, 16))))));

    room_.Drag({3, 4}, {5, 4}, {Qt::LeftButton, Qt::ShiftModifier});
    EXPECT_EQ(PLM(1), QPoint(3, 4));
    EXPECT_TRUE(ShowsPictureAt({88, 72}));
    room_.Drag({5, 4}, {-4, 6});
    EXPECT_EQ(PLM(1), QPoint(0, 6));
    EXPECT_TRUE(ShowsPictureAt({8, 104}));
}

TEST_F(ObjectToolTest, AnotherButtonOrKeyOnTheWayLeavesTheDragAlone) {
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        Populate({{kSquare, 100, 100}}, {{kSquare, 5, 5}});
        for (const QPoint from : {QPoint(100, 100), QPoint(88, 88)}) {
            PressMouse(room_.View(), from);
            MoveMouse(room_.View(), from + QPoint(20, 0));
            Click(room_.View(), from + QPoint(30, 0), {other});
            PressKey(window_, Qt::Key_PageUp);
            ReleaseMouse(room_.View(), from + QPoint(50, 0));
        }
        EXPECT_EQ(Enemy(0), QPoint(150, 100));
        EXPECT_EQ(PLM(0), QPoint(8, 5));
    }
}

TEST_F(ObjectToolTest, OnlyWhatIsSeenOfAPictureTakesTheMouse) {
    Put({0, 0}, 0x8001);
    room_.Click({0, 0}, kRight);
    Populate({{kSquare, 104, 104}}, {{kDoorCap, 2, 5}});
    room_.Click({2, 4});
    room_.Click({2, 5});
    room_.Drag({6, 6}, {8, 8}, {Qt::LeftButton, Qt::ControlModifier});
    EXPECT_EQ(Enemy(0), QPoint(104, 104));
    Doc().EditView([](ViewOptions& options) { options.ShowEnemies = false; });
    room_.Click({6, 6});
    EXPECT_EQ(Blocks(TheRoom()), "0,0=8001/00 2,4=8001/00 6,6=8001/00");
}

TEST_F(ObjectToolTest, DragOverTheEdgeScrollsTheView) {
    editor_.SetTileSize(32);
    Populate({{kSquare, 200, 200}});
    PressMouse(room_.View(), {400, 400});
    MoveMouse(room_.View(), {400, 527});
    EXPECT_EQ(Scrolled(), QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        MoveMouse(room_.View(), {400, 560});
        MoveMouse(room_.View(), {400, 561});
        return Scrolled() == QPoint(0, 2);
    }));
    ReleaseMouse(room_.View(), {400, 560});
    EXPECT_EQ(Enemy(0), QPoint(200, 280));
}

TEST_F(ObjectToolTest, OffscreenPicturesComeIntoSightAndAreStoredOnceDragged) {
    Populate({{kSquare, 515, 100}, {kSquare, 516, 100}}, {{kSquare, 200, 200}});
    editor_.OffscreenEnemiesToScreen();
    EXPECT_EQ(Enemy(1), QPoint(516, 100));
    DragBy({24, 24}, {100, 0});
    EXPECT_EQ(Enemy(0), QPoint(515, 100));
    EXPECT_EQ(Enemy(1), QPoint(124, 24));

    editor_.OffscreenPLMsToScreen();
    room_.Drag({1, 1}, {2, 3});
    EXPECT_EQ(PLM(0), QPoint(2, 3));
}

}  // namespace
}  // namespace telvo
