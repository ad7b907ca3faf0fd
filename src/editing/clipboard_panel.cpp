/*
 * Shows the document's clipboard as a grid of tiles and offers mirroring, switching of cells,
 * loading and saving. The panel holds no copy of the clipboard: clicks and loading change it
 * through `Document::EditClipboard`, and `ShowClipboard` reads it back when the document signals a
 * change. New graphics or view options also lead there, since both alter how the same cells look.
 */
#include "editing/clipboard_panel.h"

#include <QPainter>

#include "base/files.h"
#include "base/open_save.h"
#include "editing/clipboard_rules.h"
#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QColor kEmptyColor(64, 64, 64);
constexpr QColor kDisabledColor(100, 30, 30);

/// One screen with the clipboard stamped into its corner.
Room StampedRoom(const BlockClipboard& clipboard) {
    // The renderer draws rooms, so the clipboard is put into a temporary one. Its size in screens
    // must be set before `RoomCells` is asked for it.
    Room room;
    room.ScreensWide = room.ScreensHigh = 1;
    room.Level.Resize(kScreenBlocks * kScreenBlocks);
    StampClipboard(room.Level, RoomCells(room).size(), Layer::One, clipboard, {0, 0});
    return room;
}

}  // namespace

ClipboardPanel::ClipboardPanel(Document& document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      renderer_(QImage(document.Folder().File("bts_special.gif"))),
      horizontal_flip_(MirrorBox("HFlip", "Horizontal Flip", Qt::Horizontal)),
      vertical_flip_(MirrorBox("VFlip", "Vertical Flip", Qt::Vertical)),
      preview_(new TileGrid("PreviewClip", {1, 1}, kBlockPixels, kEmptyColor)) {
    preview_->PinFrame();
    preview_->SetFrame({});
    setLayout(Column({Row({horizontal_flip_, vertical_flip_}), Row({preview_, Stretch()}), Stretch(),
                      Row({FileButton(0, "Load Clipboard", FileAccess::Open),
                           FileButton(1, "Save Clipboard", FileAccess::Save)})}));
    layout()->setContentsMargins(5, 4, 0, 0);

    connect(preview_, &TileGrid::Pressed, this, [this](QPoint position) {
        document_.EditClipboard([&](BlockClipboard& clipboard) {
            ClipCell& cell = clipboard.At(position.x(), position.y());
            // Only the flag changes. The word and BTS of a cell that is switched off stay, so a
            // second click brings the same block back.
            cell.Enabled = !cell.Enabled;
        });
    });
    connect(&document, &Document::ClipboardChanged, this, &ClipboardPanel::ShowClipboard);
    connect(&document, &Document::GraphicsChanged, this, &ClipboardPanel::ShowClipboard);
    connect(&document, &Document::ViewChanged, this, &ClipboardPanel::ShowClipboard);
    // The signals report only later changes, so the first picture is drawn here.
    ShowClipboard();
}

QCheckBox* ClipboardPanel::MirrorBox(const QString& name, const QString& caption,
                                     Qt::Orientation orientation) {
    auto* box = Named<QCheckBox>(name, caption);
    // `clicked` comes from the user only, not from `setChecked`. With `toggled`, `ShowClipboard`
    // would mirror the clipboard again whenever it updates the box.
    connect(box, &QCheckBox::clicked, this, [this, orientation] {
        document_.EditClipboard([&](BlockClipboard& clipboard) { MirrorClipboard(clipboard, orientation); });
    });
    return box;
}

QWidget* ClipboardPanel::FileButton(int index, const QString& caption, FileAccess access) {
    QPushButton* button = MakeButton(ElementName("ClipCommand1", index), caption);
    button->hide();
    connect(button, &QPushButton::clicked, this,
            [this, access] { RunCommand(document_.User(), [&] { UseClipboardFile(access); }); });
    return button;
}

void ClipboardPanel::UseClipboardFile(FileAccess access) {
    OpenSave dialog{
        .Filter = "Clipboards|*.CLP", .InitDir = document_.Folder().File("clip"), .DefaultExt = "CLP"};
    if (access == FileAccess::Save) {
        // The folder is made first, so that the dialog can start in it. Nothing is written if the
        // dialog is cancelled.
        MakeFolder(dialog.InitDir);
        if (dialog.ShowSave(document_.User())) SaveClipboardFile(document_.Clipboard(), dialog.FileName);
    } else if (dialog.ShowOpen(document_.User())) {
        document_.EditClipboard(
            [&](BlockClipboard& clipboard) { LoadClipboardFile(clipboard, dialog.FileName); });
    }
}

void ClipboardPanel::ShowClipboard() {
    const BlockClipboard& clipboard = document_.Clipboard();
    horizontal_flip_->setChecked(clipboard.HFlip);
    vertical_flip_->setChecked(clipboard.VFlip);
    const QSize cells(clipboard.Columns, clipboard.Rows);
    // An empty clipboard still gets a grid of one cell, without a picture. One of 3 x 2 cells gets
    // a grid of 3 x 2.
    preview_->SetCellCount(cells.expandedTo({1, 1}));
    preview_->SetPicture(cells.isEmpty() ? QImage() : DrawPreview(cells));
}

QImage ClipboardPanel::DrawPreview(QSize cells) {
    const BlockClipboard& clipboard = document_.Clipboard();
    const ViewOptions& view = document_.View();
    // BTS is drawn only if it is switched on and layer 2 is not being edited. The options not
    // named here keep their defaults.
    const ViewOptions options{.ShowBTS = view.ShowBTS && !view.Layer2Mode(),
                              .TransparentBTS = view.TransparentBTS};
    // The rectangle is in pixels and cuts the part that the clipboard covers out of the whole
    // screen.
    QImage image = renderer_.DrawRoom(StampedRoom(clipboard), document_.Sheet(), options,
                                      QRect(QPoint(), cells * kBlockPixels));
    QPainter painter(&image);
    for (int row = 0; row < cells.height(); ++row) {
        for (int column = 0; column < cells.width(); ++column) {
            if (clipboard.At(column, row).Enabled) continue;
            painter.fillRect(preview_->CellRect({column, row}), kDisabledColor);
        }
    }
    // The painter must let go of the image before it is returned, as it would otherwise still be
    // active on it.
    painter.end();
    return image;
}

}  // namespace telvo
