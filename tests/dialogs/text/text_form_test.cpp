/*
 * Drives the text dialog over its kinds of text and checks what is shown, what is asked and which
 * bytes are written. A test opens the form at a location, types into the shared text box, saves,
 * and compares the changed bytes and the messages with what it expects. The kinds differ in their
 * encoding, in the room they have and in whether text that is too long is cut, refused or written
 * after a question. After a save the box shows the text as it was read back from the image.
 */
#include "dialogs/text/text_form.h"

#include <memory>

#include <QFile>

#include "support/case_table.h"
#include "support/driver.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kEngine[] = "Wembry Text Engine";

constexpr char kGreenHelp[] =
    "Acceptable scripts are:\n<MOVIE1>\n<MOVIE2>\n<MOVIE3>\n<MOVIE4>\n<WAIT>\n\n------------------\n"
    "<NEW> - (added automatically by other scripts)";
constexpr char kEscapeHelp[] =
    "Acceptable scripts are:\n<END>\n\n------------------\n! is only allowed in Tourian\n------------------\n"
    "Support for this text sucks... Sorry.  Use at your own risk.";
constexpr char kAreaNameHelp[] =
    "What you see is what you get:\n0123456789%.?!\nABCDEFGHIJKLMN\nOPQRSTUVWXYZ";
constexpr char kEngineHelp[] =
    "Homemade text engine:\nSee QTEhelp.txt for reference.\n\n\n*Make sure you have patched QTE.IPS!!!*";

class TextFormTest : public EditorTest {
protected:
    void Open(const QString& location = "Green Text") {
        // Any patch the form should see on loading must be made before this, since the constructor
        // already reads a text.
        form_ = std::make_unique<TextForm>(Doc());
        Show(*form_);
        Select(location);
    }
    void Select(const QString& location) { Choose(*form_, "TextLocationCombo1", location); }
    QString Text() const { return TextOf(*form_, "TELVOTEXT1"); }
    void Save() { Click(*form_, "SaveCommand1"); }
    void Save(const QString& text) {
        Type(*form_, "TELVOTEXT1", text);
        Save();
    }
    // Taking the messages also empties the list, so each call reports what was said since the one
    // before. Several messages are joined with a bar.
    std::string Told() { return User().TakeTexts().join('|').toStdString(); }

    std::unique_ptr<TextForm> form_;
};

TEST_F(TextFormTest, ShowsEachKindAndSavesItUnchanged) {
    const TextTriple cases[] = {
        {"Green Text",
         "SURVEY LOG, DAY 12.\nTHE PROBE CAME BACK EMPTY.\n\nI WENT DOWN TO SEE WHY.\n<MOVIE1>\n"
         "THE CAVES RUN DEEPER THAN\nANY OF OUR CHARTS.\n<MOVIE2>\nSOMETHING HAS BEEN DIGGING,\n"
         "AND IT ISN'T FINISHED.\n<MOVIE3>\nAT 0340 THE RELAY FELL SILENT.\n<MOVIE4>\nI AM ON MY OWN NOW!\n<WAIT>",
         kGreenHelp},
        {"Ceres Escape", "THE STATION IS FALLING\nRETURN TO THE DOCK\nAND BOARD THE SHIP<END>", kEscapeHelp},
        {"Area Names", "CRATERIA", kAreaNameHelp},
        {kEngine, "<E0>\nHello, pilot.\n\\\nWelcome back!\n<FC>\n", kEngineHelp},
        {"Tourian Escape", "THE CORE BURNS\nTHE ROOF WILL FALL!<END>", kEscapeHelp},
    };
    Open();
    // The help texts differ in length and some widgets come and go, yet the window must keep its
    // size.
    const QSize size = form_->size();
    for (const auto& [item, text, help] : cases) {
        SCOPED_TRACE(item);
        Select(item);
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(TextOf(*form_, "InfoLabel1"), help);
        EXPECT_EQ(Find(*form_, "AreaNamesIndexCombo1").isVisible(), item == QString("Area Names"));
        EXPECT_EQ(Find(*form_, "WembryTextPointer1").isVisible(), item == QString(kEngine));
        // Saving unedited text must give back the very same bytes, so showing and encoding have to
        // be exact opposites for every kind.
        Save();
        EXPECT_EQ(Changes(), "");
        EXPECT_EQ(form_->size(), size);
    }
    EXPECT_EQ(Told(), "");
}

TEST_F(TextFormTest, OffersTheEngineOnlyWhereItIsInstalled) {
    Open();
    EXPECT_EQ(Find<QComboBox>(*form_, "TextLocationCombo1").count(), 5);

    Patch(0x11F320, "00");
    // The document is opened again so that it looks at the patched byte; the list of locations
    // follows from that.
    Doc().OpenRom(RomFile(ImagePath()));
    Open();
    EXPECT_EQ(Find<QComboBox>(*form_, "TextLocationCombo1").count(), 4);
}

TEST_F(TextFormTest, ThePickUpTextIsOnlyRead) {
    Open();
    // The form does not offer this entry itself, so the test adds it. The form recognises a
    // location by the name of the item.
    Find<QComboBox>(*form_, "TextLocationCombo1").addItem("Item Pick-Ups");
    Select("Item Pick-Ups");
    EXPECT_EQ(Text(), "SPARE BATTERY");
    EXPECT_EQ(TextOf(*form_, "InfoLabel1"),
              "What you see is what you get:\n0123456789%,.?!\nABCDEFGHIJKLMN\nOPQRSTUVWXYZ\n\n"
              "@ = morphball\n* = unrecognized character");
    Save("OTHER");
    EXPECT_EQ(Text(), "SPARE BATTERY");
    EXPECT_EQ(Changes(), "");
}

TEST_F(TextFormTest, SavesTheGreenTextAndReadsItBack) {
    Open();
    Save("hi<wait>");
    EXPECT_EQ(Text(), "HI\n<WAIT>");
    // Two letters take six bytes each, and the third byte counts the column, 01 and then 02. The
    // three words behind them belong to the scripts.
    EXPECT_EQ(BytesAt(0x6438B, 18), "05 00 01 04 AF D6 05 00 02 04 B5 D6 B3 B1 98 96 28 B2");
    // C39B is an address inside this text. The text starts at C38B in its bank, and its last word,
    // 28 B2, stands 16 bytes further on.
    EXPECT_EQ(BytesAt(0x5CF61, 2), "9B C3");

    Find<QPlainTextEdit>(*form_, "TELVOTEXT1").setPlainText(QString(800, 'A'));
    Save();
    const auto prompts = User().TakePrompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].Text, "Too much text.\nSome will be chopped off the end.");
    EXPECT_EQ(prompts[0].Title, "Oops!");
    // The text is cut to what fits and saved, and the box then shows the shortened version.
    EXPECT_EQ(Text().size(), 780);
}

TEST_F(TextFormTest, AnEscapeTextKeepsThePlacesOfItsLines) {
    const TextTriple cases[] = {
        {"Ceres Escape", "THE STATION IS FALLING\nRETURN TO THE DECK\nAND BOARD THE SHIP", "134481: 45"},
        {"Tourian Escape", "THE CORE BURNT\nTHE ROOF WILL FALL!", "1344B1: 54"},
        {"Ceres Escape", "the station is falling\nreturn to the dock\nand board\nship<END>",
         "134491: 0D 00 C5 51 53 48 49 50 00"},
    };
    const RomImage original = Image();
    Open();
    for (const auto& [item, typed, written] : cases) {
        SCOPED_TRACE(typed);
        Select(item);
        Save(typed);
        EXPECT_EQ(Changes(), written);
        Save();
        EXPECT_EQ(Changes(), "");
        // Both texts as they were.
        Patch(0x134450, original.Span(0x134450, 76 + 47));
    }
    EXPECT_EQ(Told(), "");
}

TEST_F(TextFormTest, AnAddedEscapeLineGoesTwoRowsBelowTheOneBefore) {
    Open("Tourian Escape");
    // The text had two lines. The added ones get places 0x40 apart, 4945, 4985, 49C5 and then
    // 4A05, which is two tilemap rows of 32 cells each time.
    Save("a\nb\nc\nd\ne");
    EXPECT_EQ(Text(), "A\nB\nC\nD\nE<END>");
    // The tilemap place is a word, so the fifth line carries into its high byte.
    EXPECT_EQ(BytesAt(0x13449C, 31),
              "01 00 02 00 0D 00 05 49 41 0D 00 45 49 42 0D 00 85 49 43 0D 00 C5 49 44 0D 00 05 4A 45 00 00");
    // Discards the differences of the first save, so that the next check sees only the second.
    Changes();
    Save();
    EXPECT_EQ(Changes(), "");
}

TEST_F(TextFormTest, AnAreaNameTakesTwelveCharacters) {
    Open("Area Names");
    Choose(*form_, "AreaNamesIndexCombo1", "WRECKED SHIP");
    EXPECT_EQ(Text(), "SUNKEN LINER");

    Type(*form_, "TELVOTEXT1", "sunken miners");
    // The box is full with twelve characters, so a key pressed at the start must not push the last
    // one out.
    PressKey(*form_, Qt::Key_Home);
    PressKey(*form_, Qt::Key_X);
    EXPECT_EQ(Text(), "sunken miner");
    Save();
    // Cells are two bytes, a glyph and an attribute. M takes the place of L in the eighth cell, 14
    // bytes into the name, and its attribute stays.
    EXPECT_EQ(Changes(), "0116C5: 3C");
    EXPECT_EQ(Text(), "SUNKEN MINER");

    // The limit belongs to area names and has to be lifted when another location is chosen.
    Select("Ceres Escape");
    Type(*form_, "TELVOTEXT1", "more than twelve");
    EXPECT_EQ(Text(), "more than twelve");
}

TEST_F(TextFormTest, AnAreaNameKeepsTheWordsOfTheCellsThatShowWhatTheyShowed) {
    // Crateria's blank cells and its last letter have attribute 28, its other letters 38.
    const std::pair<const char*, const char*> cases[] = {
        {"crateria", ""},
        {"CRATERIO", "011681: 3E 38"},
        {"RATERIA",
         "011673: 41; 011675: 30; 011677: 43; 011679: 34; 01167B: 41; 01167D: 38; 01167F: 30; "
         "011681: 01 38"},
        {",crateria,", ""},
    };
    const RomImage original = Image();
    Open("Area Names");
    // Names are centred in twelve cells. RATERIA also starts in the third cell, so its letters
    // move one cell to the left and the tenth turns blank. The commas show as blanks, so the last
    // case changes nothing. A cell whose glyph does change gets attribute 38.
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        Save(typed);
        EXPECT_EQ(Changes(), written);
        Patch(0x1166F, original.Span(0x1166F, 24));
    }
}

TEST_F(TextFormTest, ARefusedTextStaysInTheBox) {
    // 67 letters on one line need 4 bytes of head, 4 for the line, 67 letters and 2 at the end, 77
    // in all. Only 76 are free before the Tourian text, so this is refused without a question.
    const std::tuple<const char*, QString, testing::Matcher<std::string>> cases[] = {
        {"Green Text", "why?", HasSubstr("\"?\"")},
        {"Ceres Escape", "run, now", ","},
        {"Ceres Escape", QString(67, 'a'), HasSubstr("77 bytes")},
        {kEngine, "a-b<FC>", HasSubstr("\"-\"")},
    };
    Open();
    for (const auto& [item, text, message] : cases) {
        Select(item);
        Save(text);
        EXPECT_THAT(Told(), message);
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Changes(), "");
    }
}

TEST_F(TextFormTest, ARiskyTextIsWrittenOnlyAfterYes) {
    // The Tourian text has 47 bytes, and 38 letters make 48. The engine text has 32 before the
    // next one begins, and 31 letters with the two bytes of the end code make 33. These may still
    // be written if the user agrees.
    const std::tuple<const char*, QString, const char*> cases[] = {
        {"Green Text", "aWTF!!!", "unknown glyph"},       {"Ceres Escape", "aWTF!!!", "unknown glyph"},
        {"Tourian Escape", QString(38, 'a'), "48 bytes"}, {kEngine, "no end", "no end code"},
        {kEngine, QString(31, 'a') + "<FC>", "33 bytes"},
    };
    Open();
    for (const auto& [item, text, warning] : cases) {
        SCOPED_TRACE(item);
        Select(item);
        User().WillAnswer(Answer::No);
        Save(text);
        EXPECT_THAT(Told(), HasSubstr(warning));
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Changes(), "");

        User().WillAnswer(Answer::Yes);
        // The refused text is still in the box, so it can be saved again without typing it anew.
        Save();
        EXPECT_THAT(Told(), HasSubstr(warning));
        EXPECT_NE(Changes(), "");
    }
}

TEST_F(TextFormTest, StepsThroughTheEngineTextsAndStartsOver) {
    Open(kEngine);
    QStringList addresses;
    for (int i = 0; i < 3; ++i) {
        Click(*form_, "WembryTextSearchCommand1");
        addresses << TextOf(*form_, "WembryTextPointer1") + Text().left(4);
    }
    // The third click finds nothing further on and wraps round to the first text.
    EXPECT_THAT(addresses, ElementsAre("8020<E1>", "8040<F0>", "8000<E0>"));

    // 0021 is below the bank's first address but counts as 0x21 bytes into it, just past the text
    // at 8020, so the search goes on to 8040.
    Type(*form_, "WembryTextPointer1", "0021");
    Click(*form_, "WembryTextSearchCommand1");
    EXPECT_EQ(TextOf(*form_, "WembryTextPointer1"), "8040");
}

TEST_F(TextFormTest, OnlyAWholeAddressChoosesAnotherEngineText) {
    Open(kEngine);
    // The z is not taken, which leaves 801a, a whole address in the middle of the first text.
    Type(*form_, "WembryTextPointer1", "8z01a");
    EXPECT_EQ(Text(), "ack!\n<FC>\n");

    Type(*form_, "WembryTextPointer1", "802");
    EXPECT_EQ(Text(), "ack!\n<FC>\n");
    // With three digits in the box the last whole address still holds, so the text goes to 801A
    // and its fourth character lands at 801D.
    Save("ack?<FC>");
    EXPECT_EQ(Changes(), "2F801D: 37");
}

TEST_F(TextFormTest, ANewEngineTextMayGoIntoFreeSpace) {
    Open(kEngine);
    Type(*form_, "WembryTextPointer1", "8100");
    // From 8100 to the end of the bank are 0x7F00 bytes, each shown as =FF. A plain truth check
    // keeps a failure from printing the whole string.
    EXPECT_TRUE(Text() == QString("=FF").repeated(0x7F00));

    Save("<E0>Hi<FC>");
    // A code such as <E0> or <FC> is written as 80 followed by its value, so two codes and two
    // letters take six bytes.
    EXPECT_EQ(Changes(), "2F8100: 80 E0 07 22 80 FC");
}

TEST_F(TextFormTest, AnEngineTextMustEndInsideItsBank) {
    // The file now goes on past the end of the bank, so a refusal can come only from the bank's
    // limit and not from the end of the file.
    ASSERT_TRUE(QFile::resize(ImagePath(), 0x308000));
    Changes();
    Open(kEngine);
    Type(*form_, "WembryTextPointer1", "FFF0");
    // 13 characters and two codes of two bytes need 17 bytes, but FFF0 leaves 16. With one letter
    // less the text ends exactly at FFFF.
    Save("<E0>Hi there, pil<FC>");
    EXPECT_THAT(Told(), HasSubstr("past the end of its bank"));
    EXPECT_EQ(Changes(), "");

    Save("<E0>Hi there, pi<FC>");
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(Changes(), "2FFFF0: 80 E0 07 22 4B 2D 21 1E 2B 1E 35 4B 29 22 80 FC");
}

TEST_F(TextFormTest, ReportsUnknownGlyphsButNotByTheThousand) {
    // Replaces the first two letters of the text, T and H, by values that stand for no glyph.
    Patch(0x134458, "31 07");
    Open("Ceres Escape");
    EXPECT_EQ(Told(), "31|7");
    EXPECT_THAT(Text().toStdString(), testing::StartsWith("WTF!!!WTF!!!E STATION"));

    Patch(0x5CF43, Bytes(36, 0xFF));
    Patch(0x68000, Bytes(0x2000, 0xFF));
    Select("Green Text");
    // The first five unknown glyphs are reported one by one, and a single message with the total
    // stands for the rest.
    EXPECT_EQ(Told(), "FFFF|FFFF|FFFF|FFFF|FFFF|This text holds 781 unknown glyphs in all.");
    Save("A");
    // The damage lies in the data the green text is built from, so even a harmless text must not
    // be saved over it.
    EXPECT_THAT(Told(), HasSubstr("damaged"));
    EXPECT_EQ(Changes(), "");
}

TEST_F(TextFormTest, ATextBeyondTheEndOfTheImageCannotBeSaved) {
    // The escape texts at 134450 are cut off, while the green text and the area names lie lower
    // and can still be read.
    ASSERT_TRUE(QFile::resize(ImagePath(), 0x100000));
    Open("Ceres Escape");
    EXPECT_THAT(Told(), HasSubstr("game.smc"));
    EXPECT_EQ(Text(), "");
    EXPECT_FALSE(Find(*form_, "SaveCommand1").isEnabled());

    // The button was disabled for one text only and must come back with a text that can be read.
    Select("Area Names");
    EXPECT_TRUE(Find(*form_, "SaveCommand1").isEnabled());

    // This cuts off the green text as well, which the form needs to open.
    ASSERT_TRUE(QFile::resize(ImagePath(), 0x60000));
    EXPECT_THROW(Open(), RomError);
}

}  // namespace
}  // namespace telvo
