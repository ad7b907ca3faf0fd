#pragma once

#include <cstdint>
#include <map>

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include "room/populations.h"

namespace telvo {

/// The pictures of the enemy species, or of the PLM types: a folder of files such as D07F.gif.
class ObjectPictures {
public:
    explicit ObjectPictures(QString folder);

    /// Never null. For a file that is missing, empty or unreadable it is unknown.gif, and without that a
    /// plain marker. The reference lasts as long as this object.
    const QImage& Picture(std::uint16_t id);
    const QImage& PictureNamed(const QString& name);

    /// The folder's pictures in order, each in upper case and without its extension.
    QStringList Names() const;

    /// Has each picture's file looked at again when it is next asked for. Only one that has changed is
    /// read again, so this is cheap enough for every room load.
    void Forget();

private:
    struct Entry {
        QImage Image;  ///< Null when the file is of no use.
        QDateTime Modified;
        qint64 Size = 0;
        bool Checked = false;
    };

    const QImage& Load(const QString& name);

    QString folder_;
    std::map<QString, Entry> entries_;
    QImage marker_;
};

/// Where an enemy's picture lies in the room at a tile size: centred on the enemy.
QRect EnemyPictureRect(const EnemyInstance& enemy, QSize picture, int tile_size);

/// Where a PLM's picture lies: on its block, or around it in whole blocks when it is larger.
QRect PLMPictureRect(const PLMEntry& plm, QSize picture, int tile_size);

}  // namespace telvo
