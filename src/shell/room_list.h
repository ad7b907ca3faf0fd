#pragma once

#include <QLabel>
#include <QTimer>

#include "document/document.h"
#include "shell/browser_list.h"

namespace telvo {

/// The list of rooms. It names the open one, and blinks until there is one.
class RoomList : public BrowserList {
public:
    RoomList(Document& document, QWidget* parent);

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
