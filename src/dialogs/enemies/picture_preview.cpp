/*
 * Draws one picture in the middle of a frame, at a whole-number zoom where it fits, and tells
 * picture names that are ids from those that are not.
 */
#include "dialogs/enemies/picture_preview.h"

#include <algorithm>

#include <QPainter>

#include "base/hex.h"
#include "widgets/controls.h"

namespace telvo {
namespace {

constexpr int kLargestZoom = 3;

}  // namespace

PicturePreview::PicturePreview(const QString& name, const QString& folder, QSize least_size)
    : pictures_(folder) {
    setObjectName(name);
    setMinimumSize(least_size);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFrameShape(QFrame::StyledPanel);
    SetBackColor(this, QColor(28, 28, 40));
}

void PicturePreview::ShowEntry(const QString& entry) {
    picture_ = pictures_.PictureNamed(entry);
    update();
}

void PicturePreview::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull()) return;
    const QSize room = contentsRect().size();
    // The divisions round down, so a 100 by 60 picture in a room of 194 by 160 gives 1 and 2, and
    // is drawn at zoom 1. A picture larger than the room gives 0 and is shrunk to fit instead.
    const int zoom =
        std::min({room.width() / picture_.width(), room.height() / picture_.height(), kLargestZoom});
    QRect place({}, zoom > 0 ? picture_.size() * zoom : picture_.size().scaled(room, Qt::KeepAspectRatio));
    place.moveCenter(contentsRect().center());
    QPainter(this).drawImage(place, picture_);
}

bool IsObjectId(const QString& entry) {
    // An id survives the round trip through a number unchanged. A short name such as "12" does
    // not, as it comes back as "0012".
    return entry == PadHex(ParseHex(entry), 4);
}

}  // namespace telvo
