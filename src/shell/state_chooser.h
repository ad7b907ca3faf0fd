#pragma once

#include "document/document.h"
#include "shell/browser_list.h"

namespace telvo {

/// The states of the open room. It shows only when there is a choice, and is bright green so that
/// nobody overlooks that there is.
class StateChooser : public BrowserList {
public:
    StateChooser(Document& document, QWidget* parent);

private:
    void Open(int index);
    void ShowStates();

    Document& document_;
};

}  // namespace telvo
