#pragma once

#include <QCheckBox>
#include <QWidget>

#include "document/document.h"
#include "graphics/room_renderer.h"
#include "widgets/tile_grid.h"

namespace telvo {

/// The ClipBoard page: the mirror boxes, and a preview in which a click switches a cell off or on.
class ClipboardPanel : public QWidget {
public:
    ClipboardPanel(Document& document, QWidget* parent);

private:
    QCheckBox* MirrorBox(const QString& name, const QString& caption, Qt::Orientation orientation);
    QWidget* FileButton(int index, const QString& caption, FileAccess access);
    void UseClipboardFile(FileAccess access);
    void ShowClipboard();
    QImage DrawPreview(QSize cells);

    Document& document_;
    RoomRenderer renderer_;
    QCheckBox* horizontal_flip_;
    QCheckBox* vertical_flip_;
    TileGrid* preview_;
};

}  // namespace telvo
