#pragma once

#include <QImage>

#include "shell/shell_test.h"

namespace telvo {

/// The fixture of tests that work the map editor.
class MapTest : public ShellTest {
protected:
    static constexpr PcOffset kCrateriaMap = 0x1A9000;
    static constexpr PcOffset kBrinstarMap = 0x1A8000;
    static constexpr PcOffset kRevealTable = 0x11727;

    static QPoint Cell(int column, int row) { return {column * 8 + 3, row * 8 + 5}; }

    void OpenMap() { ClickMenu("mnuMapEditor"); }
    QWidget& Map() { return Find(Window(), "MapPicture2"); }
    QImage Shown(const QString& name) { return Find(Window(), name).grab().toImage(); }

    void ChooseTile(int tile) { Click(Find(Window(), "MapMenu1"), Cell(tile % 16, tile / 16)); }

    void KeyAt(int column, int row, Qt::Key key) {
        MoveMouse(Map(), Cell(column, row));
        PressKey(Window(), key);
    }

    /// The answer says whether the room is saved too.
    void SaveMap(Answer answer = Answer::Cancel) {
        User().WillAnswer(answer);
        Click(Window(), "SaveMap");
    }
};

}  // namespace telvo
