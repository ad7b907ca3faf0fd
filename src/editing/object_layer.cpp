/*
 * Places, finds and paints the pictures of the room's enemies and PLMs. A picture's rectangle is
 * worked out from its entry whenever it is needed, and a map holds the corners of those moved away
 * from there. Hit tests and painting use the same rectangles but go through them in opposite
 * orders, so a click takes what lies on top. Signals of the document drop displacements that no
 * longer fit.
 */
#include "editing/object_layer.h"

#include <algorithm>

#include <QRegion>

namespace telvo {
namespace {

/// A picture that shows no more than this of itself at the right or the bottom counts as off-screen.
constexpr int kOffscreenMargin = 4;
constexpr QColor kPLMBoxColor(255, 255, 255);

/// The smallest rectangle around the pixels that are seen; all of a picture that has none.
QRect OpaqueBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        // Rows are read as 32-bit pixels, so the pictures must be in such a format.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) != 0 && !bounds.contains(x, y)) bounds |= QRect(x, y, 1, 1);
        }
    }
    // An empty rectangle would make such a picture impossible to click.
    return bounds.isEmpty() ? picture.rect() : bounds;
}

}  // namespace

ObjectLayer::ObjectLayer(Document& document, QWidget& view)
    : document_(document),
      view_(view),
      enemy_pictures_(document.Folder().File("enemies")),
      plm_pictures_(document.Folder().File("PLM")) {
    connect(&document, &Document::RoomLoaded, this, [this] {
        displaced_.clear();
        enemy_pictures_.Forget();
        plm_pictures_.Forget();
    });
    connect(&document, &Document::ViewChanged, this, [this](const ViewOptions& before) {
        // The corners are in view pixels, which mean another place at another zoom.
        if (before.TileSize != document_.View().TileSize) displaced_.clear();
    });
    connect(&document, &Document::RoomChanged, this, [this] {
        std::erase_if(displaced_, [this](const auto& entry) {
            const auto& [object, displacement] = entry;
            // The index test must come first, since HomeRect reads the entry without a check.
            // Comparing the homes lets a displacement survive edits that leave this picture's own
            // place alone.
            return object.Index >= Count(object.Kind) || HomeRect(object) != displacement.Home;
        });
    });
}

int ObjectLayer::Count(ObjectKind kind) const {
    const Room& room = document_.CurrentRoom();
    const auto entries = kind == ObjectKind::Enemy ? room.EnemyPopulation.size() : room.PLMPopulation.size();
    return std::min(int(entries), kMostPictures);
}

int ObjectLayer::ShownCount(ObjectKind kind) const {
    const ViewOptions& options = document_.View();
    return (kind == ObjectKind::Enemy ? options.ShowEnemies : options.ShowPLMs) ? Count(kind) : 0;
}

const QImage& ObjectLayer::Picture(RoomObject object) const {
    const Room& room = document_.CurrentRoom();
    return object.Kind == ObjectKind::Enemy
               ? enemy_pictures_.Picture(room.EnemyPopulation[object.Index].Species)
               : plm_pictures_.Picture(room.PLMPopulation[object.Index].Type);
}

QRect ObjectLayer::HomeRect(RoomObject object) const {
    const Room& room = document_.CurrentRoom();
    const QSize picture = Picture(object).size();
    const int tile_size = document_.View().TileSize;
    return object.Kind == ObjectKind::Enemy
               ? EnemyPictureRect(room.EnemyPopulation[object.Index], picture, tile_size)
               : PLMPictureRect(room.PLMPopulation[object.Index], picture, tile_size);
}

QRect ObjectLayer::Rect(RoomObject object) const {
    QRect rect = HomeRect(object);
    if (const auto found = displaced_.find(object); found != displaced_.end()) {
        rect.moveTopLeft(found->second.Corner);
    }
    return rect;
}

QRect ObjectLayer::OpaqueRect(RoomObject object) const {
    const QRect rect = Rect(object);
    const QRectF bounds = OpaqueBounds(Picture(object));
    const double scale = double(document_.View().TileSize) / kBlockPixels;
    // Rounds outwards, so that a partly covered pixel counts: at half scale a left edge of 3 and a
    // width of 5 span 1.5 to 4 and become the pixels 1 to 3. The intersection keeps the result
    // within the picture.
    return QRectF(rect.topLeft() + bounds.topLeft() * scale, bounds.size() * scale).toAlignedRect() & rect;
}

std::optional<RoomObject> ObjectLayer::At(QPoint position) const {
    for (const ObjectKind kind : {ObjectKind::Enemy, ObjectKind::PLM}) {
        for (RoomObject object{kind, 0}; object.Index < ShownCount(kind); ++object.Index) {
            // The plain rectangle is tested first because OpaqueRect scans the picture's pixels.
            if (Rect(object).contains(position) && OpaqueRect(object).contains(position)) return object;
        }
    }
    return std::nullopt;
}

void ObjectLayer::Displace(RoomObject object, QPoint corner) {
    // Both the place it leaves and the one it gets need repainting, so Rect is asked before and
    // after the change.
    view_.update(Rect(object));
    displaced_[object] = {HomeRect(object), corner};
    view_.update(Rect(object));
}

void ObjectLayer::PutBack(RoomObject object) {
    view_.update(Rect(object));
    displaced_.erase(object);
    view_.update(Rect(object));
}

void ObjectLayer::GatherOffscreen(ObjectKind kind, QPoint corner) {
    const QRect on_screen = view_.rect().adjusted(0, 0, -kOffscreenMargin, -kOffscreenMargin);
    for (RoomObject object{kind, 0}; object.Index < ShownCount(kind); ++object.Index) {
        // The top left corner alone decides. In a view 256 pixels wide a corner at x = 251 stays
        // and one at 252 is moved, as is one left of 0. The gathered pictures all land on the same
        // corner.
        if (!on_screen.contains(Rect(object).topLeft())) Displace(object, corner);
    }
}

void ObjectLayer::Paint(QPainter& painter, QRect area) const {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, document_.View().TileSize < kBlockPixels);
    for (const ObjectKind kind : {ObjectKind::PLM, ObjectKind::Enemy}) {
        // Goes from the last entry down, so that entry 0 ends on top and At, which counts up,
        // finds it first.
        for (RoomObject object{kind, ShownCount(kind) - 1}; object.Index >= 0; --object.Index) {
            const QRect rect = Rect(object);
            if (!rect.intersects(area)) continue;
            painter.drawImage(rect, Picture(object));
            if (kind != ObjectKind::PLM || !document_.View().BoxAroundPLMs) continue;
            const QRect box = OpaqueRect(object);
            // Taking away the inner rectangle leaves a frame one pixel thick: a box of 10 x 6
            // loses 8 x 4. A box too thin to have an inner part is filled whole.
            for (const QRect& side : QRegion(box) - QRegion(box.adjusted(1, 1, -1, -1))) {
                painter.fillRect(side, kPLMBoxColor);
            }
        }
    }
}

}  // namespace telvo
