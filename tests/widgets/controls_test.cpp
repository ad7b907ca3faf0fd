/*
 * Checks the editor's own controls and message boxes through simulated mouse and keyboard input.
 * Most tests put a few controls in a row in a shown window, operate them by object name and read
 * the resulting value. Boxes that block their caller are handled with WithWindow, which takes the
 * call that opens the box and a function that works on the box while it is open.
 */
#include "widgets/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QStyle>
#include <QTest>

#include <gmock/gmock.h>

#include "support/driver.h"
#include "widgets/bit_boxes.h"
#include "widgets/drag.h"
#include "widgets/hex_box.h"
#include "widgets/layouts.h"
#include "widgets/message_box_prompter.h"
#include "widgets/paged_panel.h"
#include "widgets/tile_grid.h"
#include "widgets/value_list.h"

namespace telvo {
namespace {

using testing::ElementsAre;

TEST(ScrollBar, AMessageEndsThePress) {
    QWidget window;
    QScrollBar* bar = MakeScrollBar("Bar", Qt::Horizontal, 2);
    window.setLayout(Row({bar}));
    bar->setMinimumWidth(200);
    bar->setValue(1);
    Show(window);
    // A press without a release holds the slider down. When a message then opens, the release may
    // never reach the bar, so the bar has to let go by itself.
    QTest::mousePress(bar, Qt::LeftButton);
    ASSERT_TRUE(bar->isSliderDown());

    QMessageBox message(&window);
    message.show();
    EXPECT_FALSE(bar->isSliderDown());
    QTest::mouseRelease(bar, Qt::LeftButton);
}

class ControlsTest : public testing::Test {
protected:
    // Setting the layout makes window_ the parent of the controls, so those created with new are
    // deleted along with it.
    void ShowControls(const LayoutItems& controls) {
        window_.setLayout(Row(controls));
        Show(window_);
    }

    QWidget window_;
};

TEST_F(ControlsTest, AHexBoxFiltersTypedAndPastedText) {
    auto* box = new HexBox("Box", 4);
    ShowControls({box});

    // The g, the space and the hyphen are dropped, b becomes a capital, and the fifth remaining
    // digit no longer fits: B123.
    Type(window_, "Box", "g b-12345");
    EXPECT_EQ(box->text(), "B123");

    Type(window_, "Box", "");
    EXPECT_EQ(box->Value(), 0);
    // The limit of four applies after filtering. Cutting the pasted text to "$8f:" first would
    // leave just 8F.
    QApplication::clipboard()->setText("$8f:91f8");
    PressKey(window_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Value(), 0x8F91);
}

TEST_F(ControlsTest, WhatAControlCannotShowIsKept) {
    auto* bits = new BitBoxes("Bit1", {{0x80, "High"}, {0x01, "Low"}});
    auto* list = new ValueList("List1", 2, " = ???");
    list->AddNumbered({"05 = Song"});
    ShowControls({bits, list});
    // The boxes cover 0x80 and 0x01 of 0x1091. Clicking the first clears 0x80 and gives 0x1011,
    // with the uncovered bits 0x1000 and 0x10 intact. The list likewise keeps 4B, which has no
    // entry, and shows it with the fallback text.
    bits->SetValue(0x1091);
    list->SetValue(0x4B);

    Click(window_, "Bit1_0");

    EXPECT_EQ(bits->Value(), 0x1011);
    EXPECT_EQ(list->currentText(), "4B = ???");
    EXPECT_EQ(list->Value(), 0x4B);
    Choose(window_, "List1", "05 = Song");
    EXPECT_EQ(list->Value(), 5);
}

TEST_F(ControlsTest, AGridTakesADragBeyondItsEdgeAsTheNearestCell) {
    auto* grid = new TileGrid("Grid", {4, 2}, 16);
    ShowControls({grid});

    // With cells of 16 pixels the drag starts in column 1, row 0. Its end is limited to the grid:
    // x 500 becomes column 3, the last of four, and y -20 becomes row 0.
    DragMouse(*grid, {17, 3}, *grid, {500, -20});

    EXPECT_EQ(grid->Frame(), QRect(3, 0, 1, 1));
}

TEST_F(ControlsTest, ADropNamesItsTargetAndTheSpotInIt) {
    auto* source = new Canvas("Source", {16, 16});
    auto* target = new Canvas("Target", {64, 64});
    ShowControls({source, target});
    QStringList drops;
    MakeDragSource(source, QImage(":/ui/bts_drag.png"), [&](QWidget& widget, QPoint position) {
        drops << QString("%1 %2 %3").arg(widget.objectName()).arg(position.x()).arg(position.y());
    });

    DragMouse(*source, {3, 3}, *target, {40, 9});
    // This drag ends outside the window and the next uses the right button, so neither counts as a
    // drop.
    DragMouse(*source, {3, 3}, *target, {900, 9});
    DragMouse(*source, {3, 3}, *target, {40, 9}, {Qt::RightButton});

    EXPECT_THAT(drops, ElementsAre("Target 40 9"));
}

TEST(PagedPanel, TheTabKeyMeetsTheTabsBeforeThePage) {
    PagedPanel panel("Tab");
    for (const QString name : {"First", "Second", "Third"}) {
        auto* page = new QWidget;
        page->setLayout(Row({Named<QCheckBox>(name, name)}));
        panel.AddPage(name, page);
    }
    Show(panel);

    QStringList order;
    QWidget* widget = &panel;
    // The focus chain is a ring, so the walk ends when it is back at the panel. Pages that are not
    // chosen are invisible and drop out.
    while ((widget = widget->nextInFocusChain()) != &panel) {
        if (widget->isVisible() && widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
    }
    // Like radio buttons, the tabs let the chosen one stand for them all.
    EXPECT_EQ(order, QStringList({"Tab_0", "First"}));
}

TEST(MessageBoxPrompter, ShowsAPromptAndGivesItsAnswer) {
    MessageBoxPrompter prompter;
    // Ok is not among the choices of this prompt, so the first check cannot pass on the initial
    // value.
    Answer answer = Answer::Ok;
    const Prompt prompt{"<END> Copy?", {}, Icon::Question, Choices::YesNoCancel, Answer::No};

    WithWindow(
        "MessageBox", [&] { answer = prompter.Show(prompt); },
        [](QWidget& box) {
            EXPECT_EQ(box.windowTitle(), "TELVO");
            PressKey(box, Qt::Key_C, Qt::ControlModifier);
            // The copied text still contains <END>, which would be missing if the prompt were
            // treated as markup.
            EXPECT_EQ(QApplication::clipboard()->text(), "TELVO\n\n<END> Copy?");
            // Return picks the prompt's default, which is No here, while Escape in the second box
            // gives Cancel.
            PressKey(box, Qt::Key_Return);
        });
    EXPECT_EQ(answer, Answer::No);

    WithWindow(
        "MessageBox", [&] { answer = prompter.Show(prompt); },
        [](QWidget& box) { PressKey(box, Qt::Key_Escape); });
    EXPECT_EQ(answer, Answer::Cancel);
}

TEST(MessageBoxPrompter, AnInputBoxIsWideEnoughForItsTitleAndGivesWhatWasTyped) {
    const QString question = "New palette counter value?";
    // Return gives the text as typed, and Escape gives no value at all, which differs from an
    // empty text.
    for (const auto& [key, expected] : {std::pair{Qt::Key_Return, std::optional<QString>("0001f")},
                                        std::pair{Qt::Key_Escape, std::optional<QString>()}}) {
        std::optional<QString> answer;
        WithWindow(
            "InputBox", [&] { answer = MessageBoxPrompter().AskText(question, question, "0001"); },
            [&](QWidget& box) {
                // The title bar holds the window's icon and three buttons, each about as wide as it is high.
                const int title_bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
                EXPECT_EQ(box.windowTitle(), question);
                EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(question) + 4 * title_bar);
                // End removes any selection and puts the cursor behind 0001, so the f is added and
                // does not replace the text. It stays lower case because this box does not filter
                // its input.
                PressKey(box, Qt::Key_End);
                PressKey(box, Qt::Key_F);
                PressKey(box, key);
            });
        EXPECT_EQ(answer, expected);
    }
}

TEST(MessageBoxPrompter, ABoxBelongsToTheWindowOnScreenWhileNoneIsActive) {
    QWidget window;
    Show(window);
    // With no active window to go by, the prompter has to find a visible one to be the parent of
    // its box.
    QApplication::setActiveWindow(nullptr);
    WithWindow(
        "MessageBox", [] { MessageBoxPrompter().Tell("Next"); },
        [&](QWidget& box) { EXPECT_EQ(box.parentWidget(), &window); });
}

}  // namespace
}  // namespace telvo
