#pragma once

#include <QRect>
#include <QSize>

namespace telvo {

inline constexpr int kTitleStripHeight = 32;

/// Where the panels of the main window lie.
struct EditorLayout {
    QRect RoomPanel;    ///< With its scroll bars.
    QSize VisibleRoom;  ///< Without them.
    QRect TilePanel;    ///< The scroll editor's panel takes the same place.
    QRect SidePanel;
    QSize Window;
    bool Maximized = false;
};

/// The layout for an item of View > Window. The two custom sizes fill `screen`.
EditorLayout LayoutOfEditorSize(int editor_size, QSize screen);

}  // namespace telvo
