#pragma once

#include "base/error.h"
#include "base/files.h"
#include "base/hex.h"
#include "support/driver.h"
#include "support/sample_rooms.h"
#include "support/workbench.h"

namespace telvo {

/// Starts with the small room open.
class RoomDialogTest : public EditorTest {
protected:
    /// The state record follows the header and the word that ends the list of states.
    static constexpr PcOffset kSmallState = sample::kSmallRoom + 13;

    RoomDialogTest() { Doc().OpenRoom(sample::kSmallRoom); }

    const Room& Open() { return Doc().CurrentRoom(); }

    /// Opens a room whose level data is stored just as a save would store it.
    void OpenSaved(RoomId room) {
        Doc().OpenRoom(room);
        Doc().SaveRoom();
        Changes();
    }

    /// What Save Room writes, once it is sure that nothing was written before.
    QString ChangesOfSaveRoom() {
        EXPECT_EQ(Changes(), "");
        EXPECT_TRUE(Doc().SaveRoom());
        return Changes();
    }

    static QString At(PcOffset offset, const QString& bytes) { return PadHex(offset, 6) + ": " + bytes; }

    /// The texts of the first `count` elements of an array of controls, joined by blanks.
    static QString Texts(const QWidget& window, const QString& array, int count) {
        QStringList texts;
        for (int i = 0; i < count; ++i) texts << TextOf(window, array + "_" + QString::number(i));
        return texts.join(' ');
    }

    /// Leaves the small room's level data no space to speak of.
    void CrowdLevelData() {
        const PcOffset level = SnesToPc(Open().CurrentState.LevelDataPointer);
        WriteFile(Folder().File("level_entries.txt"), ToBytes(Hex(level + 4).toLatin1()));
    }

    void CutImageAt(PcOffset length) { WriteFile(ImagePath(), Image().Span(0, length)); }
};

}  // namespace telvo
