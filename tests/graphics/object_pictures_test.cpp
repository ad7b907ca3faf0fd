/*
 * Checks how object pictures are found, kept and placed, using a temporary folder for the lookups.
 * The fixture's tests copy shipped pictures under new names and tell by the size of a result which
 * file it came from, so the pictures compared must differ in size. A picture once looked up is
 * kept until Forget, which a test has to call before a change on disk shows. The last two tests
 * need no fixture: one works out rectangles, the other compares the shipped tables with the
 * shipped files.
 */
#include "graphics/object_pictures.h"

#include <utility>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/paths.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace telvo {
namespace {

class ObjectPicturesTest : public testing::Test {
protected:
    /// Puts a shipped picture into the folder and returns its size.
    QSize Place(const QString& shipped, const QString& name) {
        WriteFile(folder_.Path(name), ReadFile(SourcePath("files/" + shipped)));
        return QImage(folder_.Path(name)).size();
    }

    TempFolder folder_;
    // Takes its path from folder_, so it has to be declared after it.
    ObjectPictures pictures_{folder_.Path()};
};

TEST_F(ObjectPicturesTest, AFileOfNoUseFallsBackToUnknownAndThenToAMarker) {
    const QSize unknown = Place("bts_special.gif", "unknown.gif");
    const QSize own = Place("enemies/D07F.gif", "000F.gif");
    WriteFile(folder_.Path("0002.gif"), {});
    WriteFile(folder_.Path("0003.gif"), Bytes{'G', 'I', 'F', '8', '9', 'a', 1});

    EXPECT_EQ(pictures_.Picture(0xF).size(), own);
    // Object 1 has no file, 2 has an empty one and 3 has one that breaks off just after its
    // signature. File names are the number in four hex digits, as 0xF finds 000F.gif.
    for (const std::uint16_t id : {1, 2, 3}) EXPECT_EQ(pictures_.Picture(id).size(), unknown) << id;
    // The lookups have removed the empty 0002.gif but left the damaged 0003.gif alone.
    EXPECT_EQ(QDir(folder_.Path()).entryList(QDir::Files),
              QStringList({"0003.gif", "000F.gif", "unknown.gif"}));

    QFile::remove(folder_.Path("unknown.gif"));
    pictures_.Forget();
    EXPECT_EQ(pictures_.Picture(1).size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(pictures_.Picture(1).pixel(8, 8)), 255);
}

TEST_F(ObjectPicturesTest, TheCaseOfAFileNameDoesNotMatter) {
    const QSize lower = Place("enemies/D07F.gif", "d07f.gif");
    const QSize upper = Place("bts_special.gif", "D0BF.GIF");
    EXPECT_EQ(pictures_.Names(), QStringList({"D07F", "D0BF"}));
    EXPECT_EQ(pictures_.Picture(0xD07F).size(), lower);
    EXPECT_EQ(pictures_.Picture(0xD0BF).size(), upper);
}

TEST_F(ObjectPicturesTest, OnlyAChangedFileIsReadAgain) {
    Place("enemies/D07F.gif", "D07F.gif");
    const QImage first = pictures_.Picture(0xD07F);
    pictures_.Forget();
    // Equal cache keys mean the same image data, so Forget alone does not cause an unchanged file
    // to be decoded again.
    EXPECT_EQ(pictures_.Picture(0xD07F).cacheKey(), first.cacheKey());

    const QSize changed = Place("bts_special.gif", "D07F.gif");
    EXPECT_EQ(pictures_.Picture(0xD07F).size(), first.size());
    pictures_.Forget();
    EXPECT_EQ(pictures_.Picture(0xD07F).size(), changed);
}

TEST(PictureRects, EnemiesAreCentredAndPLMsKeepToTheirBlocks) {
    // X and Y are the centre in room pixels. At half scale 0x180 becomes 192, less half the width
    // of 8 gives 188; 5 becomes 2.5, less 4 gives -1.5, which is rounded down to -2.
    EXPECT_EQ(EnemyPictureRect({.X = 0x180, .Y = 5}, {16, 16}, 8), QRect(188, -2, 8, 8));
    EXPECT_EQ(EnemyPictureRect({.X = 0xFFF0, .Y = 32}, {32, 16}, 24), QRect(98256, 36, 48, 24));
    EXPECT_EQ(PLMPictureRect({.X = 5, .Y = 2}, {16, 16}, 16), QRect(80, 32, 16, 16));
    // X and Y count blocks here. Block (5, 2) has its middle at (44, 20), and a picture of 24 by
    // 56 around that starts at (32, -8).
    EXPECT_EQ(PLMPictureRect({.X = 5, .Y = 2}, {48, 112}, 8), QRect(32, -8, 24, 56));
}

TEST(ShippedPictures, EachRowOfTheTablesHasAPictureAndItsNameAndNothingElseIs) {
    for (const auto& [table, kind] :
         {std::pair("assets/species.tsv", "files/enemies"), std::pair("assets/plms.tsv", "files/PLM")}) {
        const QDir folder(SourcePath(kind));
        QStringList rows = QString::fromUtf8(AsText(ReadFile(SourcePath(table)))).split('\n');
        rows.removeFirst();
        rows.removeAll("");
        QStringList expected = {"unknown.gif"};
        for (const QString& row : rows) {
            const QStringList fields = row.split('\t');
            SCOPED_TRACE(row.toStdString());
            expected << fields.first() + ".gif";
            EXPECT_FALSE(QImage(folder.filePath(fields.first() + ".gif")).isNull());
            const Bytes notes = ReadFile(folder.filePath(fields.first() + ".txt"));
            EXPECT_EQ(QString::fromUtf8(AsText(notes)), fields.last() + "\r\n");
        }
        // Without this, an empty table would pass the loop above unnoticed.
        EXPECT_GT(rows.size(), 100);
        expected.sort();
        EXPECT_EQ(folder.entryList({"*.gif"}, QDir::Files, QDir::Name), expected);
        EXPECT_FALSE(QImage(folder.filePath("unknown.gif")).isNull());
    }
    const QFileInfoList patterns = QDir(SourcePath("files/patterns")).entryInfoList({"*.gif"});
    EXPECT_EQ(patterns.size(), 16);
    for (const QFileInfo& pattern : patterns) EXPECT_FALSE(QImage(pattern.filePath()).isNull());
    EXPECT_EQ(QImage(SourcePath("files/bts_special.gif")).size(), QSize(144, 16));
}

}  // namespace
}  // namespace telvo
