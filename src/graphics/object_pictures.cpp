/*
 * Looks pictures up by name in a folder, caches them and works out where they lie in a room.
 * PictureNamed asks Load for the name, then for "unknown", and settles for the marker when both
 * are null. Load goes to the disk only for an entry whose Checked flag is clear. Forget clears the
 * flags but keeps the images, so an unchanged file is not decoded twice.
 */
#include "graphics/object_pictures.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileInfo>

#include "base/files.h"
#include "base/hex.h"
#include "base/rounding.h"
#include "graphics/raster.h"
#include "room/level_data.h"

namespace telvo {
namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

QImage PlainMarker() {
    QImage marker(kBlockPixels, kBlockPixels, kFormat);
    marker.fill(qRgb(255, 0, 255));
    Raster(marker).Outline(marker.rect(), qRgb(255, 255, 255));
    return marker;
}

int Scale(int pixels, int tile_size) {
    return Round(double(pixels) * tile_size / kBlockPixels);
}

// At least one pixel each way, so that a small picture does not vanish: width 1 at tile size 4
// would round to 0.
QSize Scale(QSize picture, int tile_size) {
    return {std::max(Scale(picture.width(), tile_size), 1), std::max(Scale(picture.height(), tile_size), 1)};
}

}  // namespace

ObjectPictures::ObjectPictures(QString folder) : folder_(std::move(folder)), marker_(PlainMarker()) {}

const QImage& ObjectPictures::Picture(std::uint16_t id) {
    return PictureNamed(PadHex(id, 4));
}

const QImage& ObjectPictures::PictureNamed(const QString& name) {
    if (const QImage& own = Load(name); !own.isNull()) return own;
    const QImage& unknown = Load("unknown");
    return unknown.isNull() ? marker_ : unknown;
}

QStringList ObjectPictures::Names() const {
    QStringList names = QDir(folder_).entryList({"*.gif"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString& name : names) name = name.toUpper().remove(".GIF");
    // Files whose names differ only in case have become equal by now.
    names.removeDuplicates();
    return names;
}

void ObjectPictures::Forget() {
    for (auto& [name, entry] : entries_) entry.Checked = false;
}

const QImage& ObjectPictures::Load(const QString& name) {
    // A map does not move its entries, so references returned earlier survive this insertion.
    Entry& entry = entries_[name];
    // The flag is set before the file is read, so a missing file is remembered too and costs no
    // second look until Forget.
    if (std::exchange(entry.Checked, true)) return entry.Image;

    const QString path = PathIgnoringCase(folder_, name + ".gif");
    const QFileInfo file(path);
    if (entry.Image.isNull() || file.lastModified() != entry.Modified || file.size() != entry.Size) {
        entry.Modified = file.lastModified();
        entry.Size = file.size();
        entry.Image = FileExists(path) ? QImage(path).convertToFormat(kFormat) : QImage();
    }
    return entry.Image;
}

QRect EnemyPictureRect(const EnemyInstance& enemy, QSize picture, int tile_size) {
    const QSize size = Scale(picture, tile_size);
    return {
        QPoint(Scale(enemy.X, tile_size) - size.width() / 2, Scale(enemy.Y, tile_size) - size.height() / 2),
        size};
}

QRect PLMPictureRect(const PLMEntry& plm, QSize picture, int tile_size) {
    // Whole blocks only: a picture 48 pixels wide starts 48 / 2 / 16 = 1 block to the left, one of
    // 16 pixels on the PLM's own block.
    const QPoint first_block(plm.X - picture.width() / 2 / kBlockPixels,
                             plm.Y - picture.height() / 2 / kBlockPixels);
    return {first_block * tile_size, Scale(picture, tile_size)};
}

}  // namespace telvo
