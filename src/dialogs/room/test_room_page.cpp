/*
 * Lets the user set the amounts, equipment, beams and switches of a test run. The constructor
 * fills the controls from the given options, and Save builds a new set of options from them and
 * stores it. Amounts and switches are driven by two tables whose order ties each control to its
 * option. An event filter on those controls moves one shared hint label beside whichever of them
 * the mouse enters.
 */
#include "dialogs/room/test_room_page.h"

#include <algorithm>

#include <QEvent>

#include "base/hex.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

using enum TestRoomOption;

constexpr QColor kPageColor(224, 224, 224);
constexpr int kOneTank = 99;
// Positions of the boxes in the beam list of the constructor, not masks: Spazer is the third
// entry, with mask 4. They must follow any change of that list.
constexpr int kSpazer = 2;
constexpr int kPlasma = 3;

// Row i describes amounts_[i], so MakeAmounts and Save must both go through the table in this
// order. The maximums are hexadecimal: 05DB is 1499, 0190 is 400.
constexpr struct {
    TestRoomOption Option;
    const char* Label;
    int Maximum;
} kAmounts[] = {
    {Energy, "Energy", 0x05DB},          {ReserveEnergy, "Reserve Energy", 0x0190},
    {Missiles, "Missiles", 0x00E6},      {SuperMissiles, "Super Missiles", 0x0032},
    {PowerBombs, "Power Bombs", 0x0032},
};

constexpr struct {
    TestRoomOption Option;
    const char* Label;
    const char* Hint;
} kSwitches[] = {
    {RevealMaps, "Reveal Maps", "Map Stations activated."},
    {AvoidDamage, "Avoid Damage", "Prevent all damage."},
    {DebugMode, "Debug Mode", "Enable debug mode."},
};

/// Bits without a box are dropped.
BitBoxes* MakeBits(const QString& name, const std::vector<BitBoxes::Bit>& bits, int word) {
    // A box is checked when its mask has a bit in common with the word: equipment 1005 checks
    // Varia Suit, Morph and Bomb.
    auto* boxes = new BitBoxes(name, bits);
    for (int i = 0; i < std::ssize(bits); ++i) boxes->Box(i)->setChecked(word & bits[i].Mask);
    return boxes;
}

}  // namespace

TestRoomPage::TestRoomPage(const TestRoomOptions& options)
    : equipment_(MakeBits("EquipmentCheck1",
                          {{0x0001, "Varia Suit"},
                           {0x0002, "Spring Ball"},
                           {0x0004, "Morph"},
                           {0x0008, "Screw Attack"},
                           {0x0020, "Gravity Suit"},
                           {0x0100, "Hi-Jump"},
                           {0x0200, "Space Jump"},
                           {0x1000, "Bomb"},
                           {0x2000, "Speed Booster"},
                           {0x4000, "Grapple"},
                           {0x8000, "X-ray"}},
                          options[Equipment])),
      beams_(MakeBits(
          "BeamCheck1",
          {{0x0001, "Wave"}, {0x0002, "Ice"}, {0x0004, "Spazer"}, {0x0008, "Plasma"}, {0x1000, "Charge"}},
          options[Beams])),
      hint_(MakeLabel("TestRoomOptionsLabel1")) {
    SetBackColor(this, kPageColor);
    QLabel* note = MakeNote("Label2",
                            "Test Room with these starting conditions.\n\n"
                            "Samus's location depends on where your cursor is when starting a room test.",
                            500);
    setLayout(
        Column({note, Row({Column({Group({}, MakeAmounts(options)), Group({}, MakeSwitches(options))}),
                           Group("Equipment", Column({equipment_})), Group("Beams", Column({beams_}))})}));

    // The label belongs to no layout, so it can float over the other controls and be moved freely.
    hint_->setParent(this);
    hint_->setFrameShape(QFrame::Box);
    hint_->setMargin(2);
    // Without this the label would take the mouse wherever it covers a control, and the Leave
    // event that follows would hide it again.
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetBackColor(hint_, QColor(255, 255, 210));
    hint_->hide();

    // The stored options may already hold both beams, and Edited is not connected yet.
    MarkBeams();
    connect(beams_, &BitBoxes::Edited, this, &TestRoomPage::MarkBeams);
}

QLayout* TestRoomPage::MakeAmounts(const TestRoomOptions& options) {
    std::vector<LayoutItems> rows;
    for (const auto& amount : kAmounts) {
        auto* box =
            new HexBox(ElementName("TestRoomOptionsText1", int(rows.size())), 4, options[amount.Option]);
        // The hint only tells the limit. A larger number can be typed, and Save cuts it down.
        AddHint(box, "Maximum of " + PadHex(amount.Maximum, 4));
        rows.push_back({amount.Label, amounts_.emplace_back(box)});
    }
    QGridLayout* grid = Grid(rows);
    grid->setColumnMinimumWidth(0, 220);  // Leaves room below for a hint between label and switch.
    return grid;
}

QLayout* TestRoomPage::MakeSwitches(const TestRoomOptions& options) {
    std::vector<LayoutItems> rows;
    for (const auto& option : kSwitches) {
        QPushButton* toggle = MakeToggle(ElementName("TestRoomOptionsCheck1", int(rows.size())), "No");
        connect(toggle, &QPushButton::toggled, toggle,
                [toggle](bool on) { toggle->setText(on ? "Yes" : "No"); });
        // Comes after the connection, so that a switch that starts out on also gets the caption
        // "Yes".
        toggle->setChecked(options[option.Option] == TestRoomOptions::kOn);
        toggle->setFixedWidth(46);
        AddHint(toggle, option.Hint);
        rows.push_back({option.Label, switches_.emplace_back(toggle)});
    }
    return Grid(rows);
}

// Each control with the event filter needs an entry in hints_, because eventFilter looks it up
// with at(), which throws when there is none.
void TestRoomPage::AddHint(QWidget* control, const QString& hint) {
    hints_[control] = hint;
    control->installEventFilter(this);
}

bool TestRoomPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Leave) hint_->hide();
    if (event->type() == QEvent::Enter) {
        const auto* control = static_cast<QWidget*>(watched);
        hint_->setText(hints_.at(control));
        hint_->resize(hint_->sizeHint().width(), control->height());
        // The hint of a switch ends at the button's left edge, that of a box starts at its right
        // edge. A hint 150 wide goes to x = -150 beside a button, and to x = 60 beside a box 60
        // wide.
        const int left = qobject_cast<const QPushButton*>(control) ? -hint_->width() : control->width();
        hint_->move(control->mapTo(this, QPoint(left, 0)));
        hint_->show();
        hint_->raise();
    }
    return false;
}

// The game cannot fire these two together.
void TestRoomPage::MarkBeams() {
    const bool clash = beams_->Box(kSpazer)->isChecked() && beams_->Box(kPlasma)->isChecked();
    for (const int beam : {kSpazer, kPlasma})
        SetBackColor(beams_->Box(beam), clash ? QColor(255, 20, 20) : kPageColor);
}

void TestRoomPage::Save(Document& document) {
    TestRoomOptions options;
    for (std::size_t i = 0; i < amounts_.size(); ++i) {
        // Values above the maximum are lowered to it: 0600 typed for Energy is stored as 05DB.
        options[kAmounts[i].Option] = std::min(amounts_[i]->Value(), kAmounts[i].Maximum);
    }
    // An energy of zero is replaced by 99, so a test never starts with none.
    if (options[Energy] == 0) options[Energy] = kOneTank;
    options[Equipment] = equipment_->Value();
    options[Beams] = beams_->Value();
    for (std::size_t i = 0; i < switches_.size(); ++i) {
        options[kSwitches[i].Option] = switches_[i]->isChecked() ? TestRoomOptions::kOn : 0;
    }
    document.StoredSettings().StoreTestRoomOptions(options);
}

}  // namespace telvo
