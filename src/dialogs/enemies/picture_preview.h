#pragma once

#include <QFrame>
#include <QImage>

#include "graphics/object_pictures.h"

namespace telvo {

/// Shows one picture of a folder of `ObjectPictures` in its middle, enlarged where there is room.
class PicturePreview : public QFrame {
public:
    PicturePreview(const QString& name, const QString& folder, QSize least_size);

    /// The names of the folder's pictures, as the lists show them.
    QStringList Entries() const { return pictures_.Names(); }
    void ShowEntry(const QString& entry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ObjectPictures pictures_;
    QImage picture_;
};

/// Whether the name of a picture is a species or a PLM type, which "UNKNOWN" is not.
bool IsObjectId(const QString& entry);

}  // namespace telvo
