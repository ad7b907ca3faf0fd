#include "graphics/object_pictures.h"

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
    ObjectPictures pictures_{folder_.Path()};
};

TEST_F(ObjectPicturesTest, AFileOfNoUseFallsBackToUnknownAndThenToAMarker) {
    const QSize unknown = Place("bts_special.gif", "unknown.gif");
    const QSize own = Place("enemies/D07F.gif", "000F.gif");
    WriteFile(folder_.Path("0002.gif"), {});
    WriteFile(folder_.Path("0003.gif"), Bytes{'G', 'I', 'F', '8', '9', 'a', 1});

    EXPECT_EQ(pictures_.Picture(0xF).size(), own);
    for (const std::uint16_t id : {1, 2, 3}) EXPECT_EQ(pictures_.Picture(id).size(), unknown) << id;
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
    EXPECT_EQ(pictures_.Picture(0xD07F).cacheKey(), first.cacheKey());

    const QSize changed = Place("bts_special.gif", "D07F.gif");
    EXPECT_EQ(pictures_.Picture(0xD07F).size(), first.size());
    pictures_.Forget();
    EXPECT_EQ(pictures_.Picture(0xD07F).size(), changed);
}

TEST(PictureRects, EnemiesAreCentredAndPLMsKeepToTheirBlocks) {
    EXPECT_EQ(EnemyPictureRect({.X = 0x180, .Y = 5}, {16, 16}, 8), QRect(188, -2, 8, 8));
    EXPECT_EQ(EnemyPictureRect({.X = 0xFFF0, .Y = 32}, {32, 16}, 24), QRect(98256, 36, 48, 24));
    EXPECT_EQ(PLMPictureRect({.X = 5, .Y = 2}, {16, 16}, 16), QRect(80, 32, 16, 16));
    EXPECT_EQ(PLMPictureRect({.X = 5, .Y = 2}, {48, 112}, 8), QRect(32, -8, 24, 56));
}

TEST(ShippedPictures, EachLoadsAndHasItsNotes) {
    for (const char* kind : {"files/enemies", "files/PLM"}) {
        const QDir folder(SourcePath(kind));
        const QStringList names = folder.entryList({"*.gif"});
        EXPECT_GT(names.size(), 100);
        EXPECT_TRUE(names.contains("unknown.gif"));
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(QImage(folder.filePath(name)).isNull());
            if (name == "unknown.gif") continue;
            EXPECT_FALSE(ReadFileIfPresent(folder.filePath(name.chopped(3) + "txt")).empty());
        }
    }
    const QFileInfoList patterns = QDir(SourcePath("files/patterns")).entryInfoList({"*.gif"});
    EXPECT_EQ(patterns.size(), 16);
    for (const QFileInfo& pattern : patterns) EXPECT_FALSE(QImage(pattern.filePath()).isNull());
    EXPECT_EQ(QImage(SourcePath("files/bts_special.gif")).size(), QSize(144, 16));
}

}  // namespace
}  // namespace telvo
