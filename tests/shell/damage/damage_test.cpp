/*
 * Drives the main window through its menus, requests and inner windows while a Monkey works on
 * whatever opens, with an image that a test may have damaged beforehand. PutImage places the
 * image, Start builds a new document, window and monkey on it, and VisitEverything then makes the
 * rounds, calling the test's own preparation before each visit. The dice are shared by the user,
 * the monkey and the choices made here, so one extra throw changes all that follows.
 */
#include "shell/damage/damage_test.h"

#include <algorithm>
#include <numeric>

#include <QApplication>

#include "base/files.h"
#include "dialogs/enemies/enemy_miscellaneous_edit1.h"
#include "dialogs/enemies/enemy_vulnerabilities1.h"
#include "dialogs/enemies/palette1.h"
#include "dialogs/graphics/layer3_editor.h"
#include "dialogs/graphics/palette_blend_form.h"
#include "editing/make_defaults.h"
#include "shell/map/map_editor.h"
#include "shell/map/room_from_map1.h"
#include "shell/rom_opening.h"
#include "support/driver.h"

namespace telvo {
namespace {

// Mixes the test's name into the random_seed flag, so that tests differ from each other but the
// same name and flag repeat the same throws. With a flag of 0, a test named AB would get 65 * 31 +
// 66 = 2081.
unsigned SeedOfTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test.name();
    return std::accumulate(name.begin(), name.end(), unsigned(GTEST_FLAG_GET(random_seed)),
                           [](unsigned seed, char letter) { return seed * 31 + letter; });
}

void ListItems(const std::vector<MenuEntry>& entries, QStringList& names) {
    for (const MenuEntry& entry : entries) {
        // Entries that hold others only open a submenu, so just the innermost named ones are
        // listed.
        if (entry.Items.empty() && !entry.Name.isEmpty()) names << entry.Name;
        ListItems(entry.Items, names);
    }
}

QWidget& MapEditorOf(const QWidget& window) {
    // Only direct children are searched, and the window must have a MapEditor among them.
    const auto is_map_editor = [](QObject* child) { return dynamic_cast<MapEditor*>(child) != nullptr; };
    return static_cast<QWidget&>(**std::ranges::find_if(window.children(), is_map_editor));
}

int FirstDoorBlock(const Room& room) {
    for (int block = 0; block < room.Level.BlockCount(); ++block) {
        if (room.IsDoorBlock(block)) return block;
    }
    return -1;
}

}  // namespace

DamageTest::DamageTest() : dice_(SeedOfTest()), sound_image_(ReadFile(ImagePath())) {
    Doc().StoredSettings().SaveSettings(Doc().Preferences());
}

void DamageTest::PutImage(const std::optional<Bytes>& image) {
    QFile::remove(ImagePath());
    if (image) WriteScratchFile(ImagePath(), *image);
}

void DamageTest::Start() {
    // The window refers to the document, so it has to go before the document is replaced.
    window_.reset();
    // An earlier run may have changed the data files, and the new document should start from good
    // ones.
    Folder().RestoreDataFiles(user_);
    document_ = std::make_unique<Document>(Folder(), user_);
    // With the path of the image lost from the settings, the program would ask for it.
    document_->EditPreferences([&](Settings& settings) { settings.RomPath = ImagePath(); });
    ASSERT_TRUE(OpenFirstRom(*document_));
    StayInOwnFolders();

    window_ = std::make_unique<Telvo>(*document_);
    monkey_ = std::make_unique<Monkey>(*window_, dice_);
    window_->Start();
    Show(*window_);
    QApplication::processEvents();
}

/// The emulator is a file that is not there, so a test run gets as far as starting it.
void DamageTest::StayInOwnFolders() {
    document_->EditPreferences([&](Settings& settings) {
        settings.EmulatorPath = Path("emulator");
        settings.SrmFolder = Folder().Path();
    });
}

void DamageTest::OpenRoom(RoomId room) {
    RunCommand(user_, [&] {
        document_->OpenRom(RomFile(ImagePath()));
        document_->OpenRoom(room);
    });
}

void DamageTest::ChooseItem(const QString& name) {
    QAction& item = window_->Menu().Item(name);
    // An item can be enabled while a menu above it is not. A user could not reach it then, so it
    // is not triggered.
    for (auto* menu = qobject_cast<QMenu*>(item.parent()); menu;
         menu = qobject_cast<QMenu*>(menu->parent())) {
        if (!menu->menuAction()->isEnabled()) return;
    }
    if (item.isEnabled()) item.trigger();
}

std::vector<std::function<void()>> DamageTest::Requests() {
    LevelEditor& editor = window_->Editor();
    const Room& room = document_->CurrentRoom();
    // The door is looked for when the request runs, not when the list is made, because earlier
    // visits may have changed the room. Without a door block the request does nothing.
    const auto at_door = [&](std::function<void(int)> request) {
        return [&, request] {
            if (const int block = FirstDoorBlock(room); block >= 0) request(block);
        };
    };
    return {
        at_door([&](int block) { emit editor.DoorEditorRequested(block); }),
        at_door([&](int block) { RunCommand(user_, [&] { document_->EnterDoor(block); }); }),
        at_door([&](int block) { emit editor.QuickBTSRequested(block, 7, {}); }),
        [&] {
            emit editor.CloneDoorRequested({15, 6});
        },
        [&] { emit editor.TestRunRequested(dice_.Below(room.Level.BlockCount())); },
        [&] { emit editor.MostRecentRoomRequested(); },
        [&] {
            const int count = int(room.EnemyPopulation.size());
            if (count > 0) emit editor.SpeciesEditorRequested(dice_.Below(count));
        },
        [&] {
            const int count = int(room.PLMPopulation.size());
            if (count > 0) emit editor.PLMPopUpRequested(dice_.Below(count), {100, 100, 16, 16});
        },
        [&] {
            if (!room.HasScrollData()) return;
            // Red, blue and green are stored as 0, 1 and 2, so this value is none of them.
            document_->EditRoom([](Room& edited) { edited.ScrollValues.back() = ScrollValue(3); });
            emit editor.ScrollPLMRequested();
        },
    };
}

/// These lie behind one control among many, which chance alone would seldom find.
std::vector<std::function<void()>> DamageTest::InnerWindows() {
    const auto anywhere_in = [this](std::uint8_t bank) {
        // Addresses run from 8000 to FFFF, the half of the bank that maps to the ROM. The throw
        // happens when the window is opened, so each visit may get another place.
        return SnesToPc(bank, std::uint16_t(0x8000 + dice_.Below(0x8000)));
    };
    std::vector<std::function<void()>> windows = {
        [=, this] { window_->Open<Palette1>(anywhere_in(0xA8), "Enemy"); },
        [=, this] { window_->Open<EnemyMiscellaneousEdit1>(anywhere_in(0xB4)); },
        [=, this] { window_->Open<EnemyVulnerabilities1>(anywhere_in(0xB4)); },
        [this] { window_->Open<Layer3Editor>(2 * (1 + dice_.Below(6))); },
        [this] { window_->Open<PaletteBlendForm1>(); },
        [this] { window_->Open<MakeDefaults>(TileDefault()); },
        [this] {
            window_->Open<RoomFromMap1>(std::vector<RoomId>{0x791F8, 0x795A8});
        },
    };
    // The inner copy of open is taken before the assignment, so the new function calls the old one
    // and not itself.
    for (auto& open : windows) open = [this, open] { RunCommand(user_, open); };
    return windows;
}

void DamageTest::VisitEverything(const std::function<void()>& prepare, int steps) {
    // The monkey may have minimised the window or changed the settings, and prepare may have
    // changed them too. The folders are therefore set after prepare and right before the visit.
    const auto visit = [&](const std::function<void()>& open) {
        window_->showNormal();
        prepare();
        StayInOwnFolders();
        monkey_->Visit(open, steps);
    };
    QStringList items, options;
    ListItems(MenuTree(), items);
    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        // Items that switch an option are put off to the end, where a few are tried with more work
        // on the window.
        if (window_->Menu().Item(item).isCheckable()) {
            options << item;
            continue;
        }
        visit([&] { ChooseItem(item); });
        // Some items leave the level editor for the map editor. That one is worked on for twice
        // the steps, and then the level editor is brought back for the next item.
        if (window_->ShowsLevelEditor()) continue;
        monkey_->OnWindow();
        monkey_->Work(MapEditorOf(*window_), 2 * steps);
        ChooseItem("mnuLevelToBitmap_0");
        ChooseItem("mnuLevelEditor");
    }
    for (const auto& request : Requests()) visit(request);
    for (const auto& open : InnerWindows()) visit(open);

    // Two options are tried in every run and one more by chance, which may be one of the same two.
    for (const QString& option : {QString("mnuShowAll"), QString("mnuScrollEditor"), dice_.Among(options)}) {
        visit([&] { ChooseItem(option); });
        monkey_->OnWindow();
        monkey_->Work(*window_->Editor().FakeFrame1(), steps);
        // Saves the room after the monkey has been at it, then goes on working to see that the
        // window outlives the save.
        ChooseItem("mnuSaveRoom");
        monkey_->Work(*window_, steps);
    }
}

}  // namespace telvo
