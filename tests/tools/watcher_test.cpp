/*
 * Tests the Watcher window, which looks at one byte of a file at short intervals and asks what to
 * do when it changes. The tests rewrite the file, let real time pass with the event loop running,
 * and then read the window title, the texts shown and the file. Its three bytes are 00 01 05, so
 * address 2 is the last valid one.
 */
#include "tools/watcher.h"

#include <functional>

#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

#include "base/files.h"
#include "support/byte_checks.h"
#include "support/driver.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

namespace telvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// qWait keeps processing events, so the watcher's timer goes on firing. Tests that expect silence
// depend on this wait being longer than a tick.
void LetTicksPass() {
    QTest::qWait(60);
}

/// Leaves each box open for several ticks, as a person does.
class SlowUser : public ScriptedPrompter {
public:
    // Ticks go on while the box is open, so a watcher that did not pause would ask again on top of
    // it. Meanwhile runs before the answer is given, which lets a test alter the file between the
    // question and its effect.
    Answer Show(const Prompt& prompt) override {
        LetTicksPass();
        if (Meanwhile) Meanwhile();
        ++BoxesSeen;
        return ScriptedPrompter::Show(prompt);
    }

    std::function<void()> Meanwhile;
    int BoxesSeen = 0;
};

class WatcherTest : public testing::Test {
protected:
    WatcherTest() {
        Write("00 01 05");
        Show(window_);
    }

    void Write(const char* bytes) const { WriteScratchFile(path_, HexBytes(bytes)); }
    QString Stored() const { return HexText(ReadFile(path_)); }

    void Grab(const QString& address) {
        Type(window_, "Text1", address);
        Click(window_, "Command1");
    }

    /// Changes the file, answers the question, and gives every text that was shown.
    QStringList Change(const char* bytes, Answer answer) {
        // The count is taken before the write so that the wait below ends with the box for this
        // change and not an earlier one. The extra ticks after it give a repeated question time to
        // appear in the returned texts.
        const int seen = user_.BoxesSeen;
        user_.WillAnswer(answer);
        Write(bytes);
        EXPECT_TRUE(QTest::qWaitFor([&] { return user_.BoxesSeen > seen; }));
        LetTicksPass();
        return user_.TakeTexts();
    }

    // The order matters: window_ is built from path_ and user_, so it comes after them and is
    // destroyed first. The file itself is written later, in the constructor's body.
    TempFolder folder_;
    QString path_ = folder_.Path("watched.smc");
    SlowUser user_;
    Watcher window_{path_, user_};
};

TEST_F(WatcherTest, WatchesOnlyAnAddressInsideTheFile) {
    EXPECT_EQ(window_.windowTitle(), "Stopped.");
    EXPECT_EQ(TextOf(window_, "Text1"), "000000");
    Grab("000002");
    EXPECT_EQ(window_.windowTitle(), "Watching...$000002");
    // Address 3 is one past the last byte. Refusing it also ends the watch on address 2.
    Grab("3");
    EXPECT_EQ(window_.windowTitle(), "Stopped.");
    EXPECT_THAT(user_.TakeTexts(), ElementsAre("Address is passed the end of the file."));

    QFile::remove(path_);
    Grab("0");
    EXPECT_EQ(window_.windowTitle(), "Stopped.");
    EXPECT_TRUE(user_.TakeTexts().value(0).contains("cannot be read"));
}

TEST_F(WatcherTest, AsksOnceForEachChangeAndRestoresOrAdoptsIt) {
    const QString question = "\n\nReturn this byte to its original value?";
    Grab("2");
    // Yes puts back just the watched byte, so the AA at address 0 survives. No makes F0 the new
    // original, which the third question then shows. Values are in hex without leading zeros.
    EXPECT_THAT(Change("AA 01 1A", Answer::Yes), ElementsAre("Original: 5\nModified: 1A" + question));
    EXPECT_EQ(Stored(), "AA 01 05");
    EXPECT_THAT(Change("AA 01 F0", Answer::No), ElementsAre("Original: 5\nModified: F0" + question));
    EXPECT_EQ(Stored(), "AA 01 F0");
    EXPECT_THAT(Change("AA 01 00", Answer::Yes), ElementsAre("Original: F0\nModified: 0" + question));
    EXPECT_EQ(Stored(), "AA 01 F0");
}

TEST_F(WatcherTest, TypingStopsTheWatch) {
    Grab("2");
    Type(window_, "Text1", "0gc");
    EXPECT_EQ(TextOf(window_, "Text1"), "0C");
    EXPECT_EQ(window_.windowTitle(), "Stopped.");
    // Typing a valid address again does not resume the watch. That takes Command1, so the change
    // written next goes unnoticed.
    Type(window_, "Text1", "2");
    Write("00 01 06");
    LetTicksPass();
    EXPECT_THAT(user_.TakeTexts(), IsEmpty());
}

TEST_F(WatcherTest, OutlastsAFileThatIsBeingRewrittenAndNeverLengthensIt) {
    Grab("2");
    // For a moment the file ends before the watched address. The watcher says nothing and keeps
    // both the watch and the original 05, as the question further down shows.
    Write("00");
    LetTicksPass();
    EXPECT_THAT(user_.TakeTexts(), IsEmpty());

    // The file shrinks while the question is open, so the yes can no longer be carried out.
    // Writing at address 2 would lengthen the file; a second message appears instead.
    user_.Meanwhile = [this] { Write("00"); };
    EXPECT_TRUE(Change("00 01 06", Answer::Yes).value(1).endsWith("The file now ends before the address."));
    EXPECT_EQ(Stored(), "00");
}

TEST_F(WatcherTest, HelpButtonShowsUnderTheMouse) {
    const QWidget& help = Find(window_, "Command2");
    // The button is visible only while the mouse is over the lower part, so the pointer has to
    // reach Label2 before the click.
    MoveMouse(Find(window_, "Label1"), {2, 2});
    EXPECT_FALSE(help.isVisible());
    MoveMouse(Find(window_, "Label2"), {5, 5});
    Click(window_, "Command2");
    EXPECT_EQ(user_.TakePrompts().at(0).Title, "Watcher Help");
    MoveMouse(Find(window_, "Text1"), {5, 5});
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace telvo
