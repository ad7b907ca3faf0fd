/*
 * Runs CompareRomFiles on small scratch files and checks the report it writes to game.smc.txt and
 * the caption it sends while working. Compare writes both files, queues the choice for the file
 * dialog, runs the command and reads the report back. The captions arrive through the document's
 * StatusChanged signal, and the fixture keeps the latest one.
 */
#include "tools/file_comparison.h"

#include <QTimer>

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "support/workbench.h"

namespace telvo {
namespace {

using testing::ElementsAre;

class FileComparisonTest : public EditorTest {
protected:
    FileComparisonTest() {
        QObject::connect(&Doc(), &Document::StatusChanged, [this](const QString& text) { caption_ = text; });
    }

    QString Compare(const Bytes& image, const Bytes& other) {
        WriteScratchFile(ImagePath(), image);
        WriteScratchFile(Path("other.smc"), other);
        User().WillChoose(Path("other.smc"));
        CompareRomFiles(Doc());
        return Report();
    }

    QString Report() const { return QString::fromLatin1(AsText(ReadFile(Path("game.smc.txt")))); }

    QString caption_;
};

TEST_F(FileComparisonTest, ReportsDifferencesOverTheLengthOfTheImage) {
    // The image's length sets the range. A fifth byte 55 in the other file goes unreported, while
    // a file that ends early counts as 00 from there on: against a lone 01, the image's 00 at
    // offset 1 still matches, and just 1F and A0 are listed.
    const struct {
        const char *Other, *Lines;
    } cases[] = {
        {"FF 00 1F 0B", "$000000: 01 FF\r\n$000003: A0 0B\r\n"},
        {"01 00 1F A0", ""},
        {"01 00 1F A0 55", ""},
        {"01", "$000002: 1F 00\r\n$000003: A0 00\r\n"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Compare(HexBytes("01 00 1F A0"), HexBytes(test.Other)),
                  QString("Offset : #1 #2\r\n") + test.Lines);
        EXPECT_EQ(caption_, "$000004... Done!");
    }
    EXPECT_THAT(User().TakeTexts(), testing::IsEmpty());
}

TEST_F(FileComparisonTest, LetsTheWindowRepaintOnTheWay) {
    Bytes image(0x28200);
    image[0xFFFF] = 1;
    image[0x10000] = 2;
    image[0x281FF] = 3;
    QStringList painted;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] { painted << caption_; });
    // A timer of interval 0 fires whenever events are processed, so each text in painted shows
    // that the comparison let the event loop run at that point.
    repaint.start(0);

    EXPECT_EQ(Compare(image, {}), "Offset : #1 #2\r\n$00FFFF: 01 00\r\n$010000: 02 00\r\n$0281FF: 03 00\r\n");
    EXPECT_THAT(painted, ElementsAre("10000", "20000"));
    EXPECT_EQ(caption_, "$028200... Done!");
}

TEST_F(FileComparisonTest, KeepsTheOldReportWithoutAFileToCompareWith) {
    WriteScratchFile(Path("game.smc.txt"), ToBytes("old"));
    User().WillChoose({});
    CompareRomFiles(Doc());
    EXPECT_THAT(User().TakeTexts(), ElementsAre("Cancelled"));

    // The missing file must be noticed before the report is opened for writing, or the old text
    // would be lost.
    User().WillChoose(Path("missing.smc"));
    EXPECT_THROW(CompareRomFiles(Doc()), FileError);
    EXPECT_EQ(Report(), "old");
    EXPECT_EQ(caption_, "");
}

}  // namespace
}  // namespace telvo
