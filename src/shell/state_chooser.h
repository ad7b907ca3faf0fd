#pragma once

#include "document/document.h"
#include "shell/browser_list.h"

namespace telvo {

/// The states of the open room, also of one that has a single state. It is bright green so that nobody
/// overlooks which state is open.
class StateChooser : public BrowserList {
public:
    StateChooser(Document& document, QWidget* parent);

private:
    void Open(int index);
    void ShowStates();

    Document& document_;
};

}  // namespace telvo
