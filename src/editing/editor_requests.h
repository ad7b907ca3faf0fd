#pragma once

#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>

namespace telvo {

/// What the level editor's tools ask of the rest of the program, which they do not know.
class EditorRequests : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    /// The block is a door block, but the room need not have its door.
    void DoorEditorRequested(int block);
    /// The block's column and row in the room. It lies on the edge of a screen.
    void CloneDoorRequested(QPoint cell);
    /// `digit` is already typed. `position` is the block's corner on the desktop. The answer goes to
    /// `LevelEditor::SetBTS`.
    void QuickBTSRequested(int block, std::optional<int> digit, QPoint position);
    void SpeciesEditorRequested(int enemy);
    /// `first_block` is the top left block of the PLM's picture, on the desktop.
    void PLMPopUpRequested(int plm, QRect first_block);
    /// The room has scroll data, and it differs from what was loaded.
    void ScrollPLMRequested();
    void SaveRoomRequested();
    void TestRunRequested(int block);
    void MostRecentRoomRequested();
};

}  // namespace telvo
