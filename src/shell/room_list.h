#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "document/document.h"

namespace telvo {

/// The list of rooms. It names the open one, and blinks until there is one.
class RoomList : public QComboBox {
public:
    RoomList(Document& document, QWidget* parent);

protected:
    /// A turn of the wheel that was meant for the room must not drop its unsaved edits.
    void wheelEvent(QWheelEvent*) override {}

private:
    void Open(int index);
    void ShowOpenRoom();
    void Blink();

    Document& document_;
    QLabel* hint_;
    QTimer blink_timer_;
    bool hint_is_yellow_ = false;
};

}  // namespace telvo
