/*
 * Shows the game's behavior values on six pages, built from tables of captions, control names and
 * places. The constructor reads all values into one working copy, from which each page fills its
 * controls. Signals connected after the filling carry the user's changes back into that copy. SAVE
 * writes the whole copy into the image in a single edit, while Cancel drops it with the window.
 */
#include "dialogs/samus/game_behavior1.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "base/hex.h"
#include "dialogs/samus/projectile_panel.h"
#include "widgets/color_editor.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"
#include "widgets/scrolled_pages.h"
#include "widgets/value_list.h"

namespace telvo {
namespace {

constexpr int kSwatchColumns = 16;
constexpr QSize kSwatchSize(16, 16);

/// The table and the index in it of a swatch. The eye beam's swatches follow the flash's.
std::pair<BlendTable, int> BlendOf(int swatch) {
    if (swatch < kPowerBombFlashColors.Count) return {kPowerBombFlashColors, swatch};
    return {kEyeBeamColors, swatch - kPowerBombFlashColors.Count};
}

// Stretches each part by 8 for the screen: 10 becomes 80 and 31 becomes 248, while 32 would give
// 256 and is held at 255. The array is a copy, so the caller's intensities stay as they are.
QRgb SwatchColor(GameBehavior::Intensities color) {
    for (int& part : color) part = std::min(part * 8, 255);
    return qRgb(color[0], color[1], color[2]);
}

/// Two groups of controls side by side, each as small as it can be.
QLayout* Halves(QLayout* left, QLayout* right) {
    return Row({Column({left, Stretch()}), Stretch(), Column({right, Stretch()}), Stretch()});
}

}  // namespace

GameBehavior1::GameBehavior1(Document& document, QWidget* parent)
    : Dialog(document, "GameBehavior1", "Game Behavior", parent), values_(Rom().Read()) {
    auto* pages = new ScrolledPages;
    // The page changes when the slider is let go, not at each step of a drag.
    pages->Bar()->setTracking(false);
    pages->AddPage("Game Start and Timers", StartPage());
    pages->AddPage("General 1", GeneralPage());
    pages->AddPage("Pick-Ups", PickUpPage());
    pages->AddPage("Projectile Editor", Column({new ProjectilePanel(values_)}));
    pages->AddPage("Non-Beam Damages", NonBeamPage());
    pages->AddPage("Special Palette Blends", BlendPage());

    QPushButton* save = CommandButton("Command1_0", "SAVE", [this] {
        // The edit comes before accept(), so if it throws, the window is not closed as if the
        // values were saved.
        Rom().Edit([this](RomImage& image) { values_.Write(image); });
        accept();
    });
    SetContents(Column({pages, Row({save, CommandButton("Command1_1", "Cancel", [this] { reject(); })})}));
}

QLayout* GameBehavior1::StartPage() {
    QBoxLayout* page = Column({});
    for (const BehaviorSwitch& entry : kStartSwitches) {
        auto* box = Named<QCheckBox>(entry.Control, entry.Caption);
        box->setToolTip(entry.ToolTip);
        // A value that is neither On nor Off shows as unchecked, and it stays in the working copy
        // until the box is toggled.
        box->setChecked(values_.Get(entry.Value) == entry.On);
        // The handler keeps a reference to the table entry, so the table must outlive the window.
        connect(box, &QCheckBox::toggled, this,
                [this, &entry](bool on) { values_.Set(entry.Value, on ? entry.On : entry.Off); });
        page->addWidget(box);
    }
    page->addSpacing(8);
    const std::span values(kStartValues);
    page->addLayout(Halves(Boxes(values.first(3)), Boxes(values.subspan(3))));
    return page;
}

QLayout* GameBehavior1::GeneralPage() {
    auto* areas = new ValueList(kDisabledStart.Control);
    areas->AddIndexed({std::begin(kDisabledStartAreas), std::end(kDisabledStartAreas)});
    Bind(areas, kDisabledStart);

    QComboBox* door = MakeList(kBlueDoorPowerBomb.Control);
    door->addItem("Do Nothing (default)", kBlueDoorPowerBomb.Off);
    door->addItem("Open Door", kBlueDoorPowerBomb.On);
    // Seen when the value is neither of the two choices: Bind then selects no item, and the list
    // shows the number itself.
    door->setPlaceholderText(PadHex(values_.Get(kBlueDoorPowerBomb.Value), 2));
    Bind(door, kBlueDoorPowerBomb);

    std::vector<LayoutItems> limits;
    for (const BehaviorValue& entry : kShotLimits) {
        auto* list = new ValueList(entry.Control, 4);
        // The choices start at 1, so a limit of zero is not offered.
        for (int count = 1; count <= kMostShots; ++count) list->AddValue(count, PadHex(count, 4));
        list->SetValue(values_.Get(entry.Value));
        Bind(list, entry);
        limits.push_back({entry.Caption, list});
    }

    QBoxLayout* page = Column({Grid({{kDisabledStart.Caption, areas}, {kBlueDoorPowerBomb.Caption, door}})});
    page->addSpacing(8);
    page->addLayout(Halves(Boxes(kGeneralValues), Grid(limits)));
    return page;
}

QLayout* GameBehavior1::PickUpPage() {
    // The two stretches fill the caption and amount columns, which puts the heading over the sound
    // boxes.
    std::vector<LayoutItems> rows = {{Stretch(), Stretch(), "Sounds:"}};
    for (int i = 0; i < std::ssize(kPickUps); ++i) {
        rows.push_back({kPickUps[i].Caption, Box(ElementName("PickUpText1", i), kPickUps[i].Amount()),
                        Box(ElementName("PickUpSound1", i), kPickUps[i].Sound())});
    }
    QGridLayout* grid = Grid(rows);
    grid->setHorizontalSpacing(16);
    return Column({Row({grid, Stretch()}), Stretch()});
}

QLayout* GameBehavior1::NonBeamPage() {
    const std::span damages(kNonBeamDamages);
    return Column(
        {Halves(Boxes(damages.first(6)), Boxes(damages.subspan(6))), MakeLabel("Label6", kStrengthHelp)});
}

QLayout* GameBehavior1::BlendPage() {
    auto* colors = new ColorEditor(this);
    const auto add_swatches = [colors](const QString& name, const BlendTable& table) {
        return colors->AddSwatches(name, {kSwatchColumns, table.Count / kSwatchColumns}, kSwatchSize);
    };
    // The flash must be added first, since BlendOf gives it the lowest swatch numbers. The name of
    // the second grid continues from the first one's count.
    SwatchGrid* flash = add_swatches("ColorLabel1", kPowerBombFlashColors);
    SwatchGrid* eye_beam = add_swatches(ElementName("ColorLabel1", flash->Count()), kEyeBeamColors);
    for (int swatch = 0; swatch < std::ssize(colors->Colors()); ++swatch) {
        const auto [table, index] = BlendOf(swatch);
        colors->SetColor(swatch, SwatchColor(values_.Color(table, index)));
    }

    connect(colors, &ColorEditor::Selected, this, [this](int swatch) { setWindowTitle(Hex(swatch)); });
    // Connected after the swatches are filled, so only an edited color is converted back. An
    // untouched one keeps its intensities, even where the screen color was capped.
    connect(colors, &ColorEditor::Edited, this, [this, colors](int swatch) {
        const auto [table, index] = BlendOf(swatch);
        const SnesColor color = RgbToSnes(colors->Colors()[swatch]);
        values_.SetColor(table, index, {color.Red(), color.Green(), color.Blue()});
    });
    return Column({Row({Column({"Power Bomb Flash", flash, "Eye Beam", eye_beam, Stretch()}), Stretch(),
                        colors->Picker()}),
                   colors->Sliders(), Stretch()});
}

HexBox* GameBehavior1::Box(const QString& name, GameValue value) {
    // Two hex digits per byte: a value of size 2 gets a box of four digits.
    auto* box = new HexBox(name, 2 * value.Size, values_.Get(value));
    connect(box, &HexBox::textChanged, this, [this, box, value] { values_.Set(value, box->Value()); });
    return box;
}

QLayout* GameBehavior1::Boxes(std::span<const BehaviorValue> entries) {
    std::vector<LayoutItems> rows;
    for (const BehaviorValue& entry : entries) {
        HexBox* box = Box(entry.Control, entry.Value);
        box->setToolTip(entry.ToolTip);
        rows.push_back({entry.Caption, box});
    }
    return Grid(rows);
}

void GameBehavior1::Bind(QComboBox* list, const BehaviorValue& entry) {
    list->setToolTip(entry.ToolTip);
    // findData gives -1 for a value without an item, which leaves nothing selected. This must
    // precede the connection: the empty data of index -1 reads as 0 and would overwrite the value.
    list->setCurrentIndex(list->findData(values_.Get(entry.Value)));
    connect(list, &QComboBox::currentIndexChanged, this,
            [this, list, value = entry.Value] { values_.Set(value, list->currentData().toInt()); });
}

}  // namespace telvo
