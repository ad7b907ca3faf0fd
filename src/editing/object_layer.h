#pragma once

#include <compare>
#include <map>
#include <optional>

#include <QObject>
#include <QPainter>
#include <QWidget>

#include "document/document.h"
#include "graphics/object_pictures.h"

namespace telvo {

enum class ObjectKind { Enemy, PLM };

/// One entry of the room's enemy or PLM population.
struct RoomObject {
    ObjectKind Kind = ObjectKind::Enemy;
    int Index = 0;

    auto operator<=>(const RoomObject&) const = default;
};

/// The pictures of the enemies and PLMs over the room view. Each stands where its entry says, unless it
/// has been displaced.
class ObjectLayer : public QObject {
public:
    ObjectLayer(Document& document, QWidget& view);

    /// How many entries have a picture, whether or not the view options show it.
    int Count(ObjectKind kind) const;
    /// In the view's pixels, with the transparent margin that the picture may have.
    QRect Rect(RoomObject object) const;
    /// The same where its entry says.
    QRect HomeRect(RoomObject object) const;
    /// The topmost picture that is seen at a pixel.
    std::optional<RoomObject> At(QPoint position) const;

    /// Moves only the picture. It returns with the next load or zoom, or when its entry changes.
    void Displace(RoomObject object, QPoint corner);
    void PutBack(RoomObject object);
    /// Displaces the pictures that are shown but lie outside the room.
    void GatherOffscreen(ObjectKind kind, QPoint corner);

    void Paint(QPainter& painter, QRect area) const;

private:
    struct Displacement {
        QRect Home;
        QPoint Corner;
    };

    int ShownCount(ObjectKind kind) const;
    const QImage& Picture(RoomObject object) const;
    QRect OpaqueRect(RoomObject object) const;

    const Document& document_;
    QWidget& view_;
    mutable ObjectPictures enemy_pictures_;
    mutable ObjectPictures plm_pictures_;
    std::map<RoomObject, Displacement> displaced_;
};

}  // namespace telvo
