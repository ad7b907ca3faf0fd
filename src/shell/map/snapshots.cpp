/*
 * Draws the open room, a map or a whole area into an image and writes it as a BMP file beside the
 * ROM image. The three public functions share SaveBitmap, which returns the path that the message
 * to the user then shows. The room picture is drawn from the document's current room, sheet and
 * view. The area picture reads the ROM again and loads the rooms of the area one by one through
 * AddRoom.
 */
#include "shell/map/snapshots.h"

#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QStringList>

#include "base/error.h"
#include "base/files.h"
#include "graphics/area_picture.h"
#include "graphics/room_renderer.h"

namespace telvo {
namespace {

/// A damaged header can claim a room of gigabytes. This is four times the largest that can be stored.
constexpr qint64 kMostPixels = 64 << 20;

QImage SpecialIcons(const Document& document) {
    return QImage(document.Folder().File("bts_special.gif"));
}

/// Returns the file's path as the user reads it.
QString SaveBitmap(const Document& document, const QString& name, const QImage& picture) {
    const QString path = document.Rom().SideFile("_" + name + ".bmp");
    // The picture is encoded in memory first, so one that cannot be encoded throws before the file
    // on disk is touched.
    QBuffer file;
    file.buffer().reserve(picture.sizeInBytes());
    if (!picture.save(&file, "BMP")) throw FileError(path, "The picture could not be made.");
    WriteFile(path, {reinterpret_cast<const std::uint8_t*>(file.data().data()), std::size_t(file.size())});
    return QDir::toNativeSeparators(path);
}

/// False when the room or its graphics do not load.
bool AddRoom(AreaPicture& picture, const Document& document, const RomImage& image, RoomId id) {
    const Room room = document.LoadOtherRoom(image, id).Loaded;
    if (!room.IsWhole()) return false;
    try {
        const GraphicSet set = document.ReadGraphics(image, room);
        picture.Add(room, GraphicSheet(set, document.View().Light, room.Header.IsCeresWithoutCRE()));
        return true;
    } catch (const RomError&) {
        return false;
    }
}

}  // namespace

void SaveRoomSnapshot(const Document& document) {
    const Room& room = document.CurrentRoom();
    const QRect whole = RoomRect(room, document.View().TileSize);
    // The width is widened to 64 bits before the multiplication, which could overflow an int. A
    // room of 8192 x 8192 pixels gives 67,108,864, exactly the limit, and still passes.
    if (whole.isEmpty() || qint64(whole.width()) * whole.height() > kMostPixels) {
        throw Error(QString("No picture can be made of a room of %1 x %2 screens.")
                        .arg(room.ScreensWide)
                        .arg(room.ScreensHigh));
    }
    RoomRenderer renderer(SpecialIcons(document));
    const QImage picture = renderer.DrawRoom(room, document.Sheet(), document.View(), whole);
    document.User().Tell("Created:\n" + SaveBitmap(document, RoomIdText(room.Id), picture));
}

// The map is taken by value, so the name is painted on this function's own copy and the caller's
// image stays as it was.
void SaveMapSnapshot(const Document& document, QImage map, int area) {
    QFont font;
    font.setBold(true);
    QPainter painter(&map);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(map.rect(), Qt::AlignLeft | Qt::AlignTop, AreaName(area));
    // Painting has to end before the image is encoded.
    painter.end();
    document.User().Tell(SaveBitmap(document, AreaName(area), map));
}

void SaveAreaPicture(const Document& document) {
    const RomImage image = document.Rom().Read();
    const int area = document.CurrentRoom().Header.Region;
    AreaPicture picture(SpecialIcons(document), document.View());
    QStringList skipped;
    for (const RoomId id : document.RoomList()) {
        // A header that does not lie wholly within the image has no region to compare. Such a room
        // is not filtered out but goes on to AddRoom, and is named among the skipped ones if it
        // does not load.
        const bool has_header = image.Contains(id, kStoredSize<RoomHeaderRecord>);
        if (has_header && image.Read<RoomHeaderRecord>(id).Region != area) continue;
        if (!AddRoom(picture, document, image, id)) skipped << RoomIdText(id);
    }

    Prompter& user = document.User();
    // The picture is saved before the skipped rooms are named, so when saving throws, that second
    // message does not appear.
    user.Tell(SaveBitmap(document, AreaName(area), picture.Image()), "Region map saved.", Icon::Information);
    if (skipped.isEmpty()) return;
    user.Tell("These rooms could not be loaded and are not in the picture:\n" + skipped.join(", "), {},
              Icon::Warning);
}

}  // namespace telvo
