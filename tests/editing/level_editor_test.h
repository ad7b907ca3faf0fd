#pragma once

#include <QScrollBar>
#include <QWidget>

#include "base/hex.h"
#include "editing/level_editor.h"
#include "support/driver.h"
#include "support/room_mouse.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {

inline constexpr Mouse kRight{Qt::RightButton};

/// A window that shows all the level editor's panels side by side, with a view of 512 x 512 pixels.
class LevelEditorTest : public EditorTest {
protected:
    LevelEditorTest() {
        window_.resize(1100, 800);
        editor_.SetVisibleSize({512, 512});
        editor_.Picture1()->move(0, 530);
        editor_.Picture3()->move(0, 660);
        editor_.ClipboardPage()->setGeometry(540, 0, 266, 300);
        editor_.BTSPage()->setGeometry(810, 0, 266, 300);
        editor_.TypeSelector()->setGeometry(540, 310, 266, 76);
        QObject::connect(&Doc(), &Document::StatusChanged, &window_,
                         [this](const QString& text) { status_ = text; });
        Show(window_);
    }

    const Room& TheRoom() { return Doc().CurrentRoom(); }

    /// Opens a room with every block zero and nothing in it.
    void OpenBlank(RoomId id) {
        Doc().OpenRoom(id);
        Doc().EditRoom([](Room& room) {
            std::ranges::fill(room.Level.Layer1Tiles, BlockWord());
            std::ranges::fill(room.Level.Layer2Tiles, BlockWord());
            std::ranges::fill(room.Level.BTSBytes, 0);
            room.EnemyPopulation.clear();
            room.PLMPopulation.clear();
        });
    }

    void Put(QPoint cell, std::uint16_t word, BTSValue bts = 0) {
        Doc().EditRoom([&](Room& room) {
            room.Level.Layer1Tiles.at(room.BlockAt(cell.x(), cell.y())) = {word};
            room.Level.BTSBytes.at(room.BlockAt(cell.x(), cell.y())) = bts;
        });
    }

    /// The room as the image has it after a save.
    Room Saved() {
        EXPECT_TRUE(Doc().SaveRoom());
        return Doc().LoadOtherRoom(Image(), TheRoom().Id).Loaded;
    }

    /// Every block of layer 1 that is not zero, as "column,row=word/BTS".
    static QString Blocks(const Room& room) {
        QStringList blocks;
        for (int block = 0; block < room.Level.BlockCount(); ++block) {
            const int word = room.Level.Layer1Tiles[block].bits;
            const int bts = room.Level.BTSBytes[block];
            if (word == 0 && bts == 0) continue;
            blocks << QString("%1,%2=%3/%4")
                          .arg(block % room.RoomWidthBlocks())
                          .arg(block / room.RoomWidthBlocks())
                          .arg(PadHex(word, 4), PadHex(bts, 2));
        }
        return blocks.join(' ');
    }

    QPoint Scrolled() {
        return {Find<QScrollBar>(window_, "MapHScroll1").value(),
                Find<QScrollBar>(window_, "MapVScroll1").value()};
    }

    void ScrollTo(QPoint cell) {
        Find<QScrollBar>(window_, "MapHScroll1").setValue(cell.x());
        Find<QScrollBar>(window_, "MapVScroll1").setValue(cell.y());
    }

    QWidget window_;
    LevelEditor editor_{Doc(), &window_};
    RoomMouse room_{window_, Doc()};
    QString status_;
};

}  // namespace telvo
