#pragma once

#include "widgets/dialog.h"

namespace telvo {

/// Lists the editor's keys, and describes the one that is clicked.
class HotKeysForm1 : public Dialog {
public:
    explicit HotKeysForm1(Document& document, QWidget* parent = nullptr);
};

}  // namespace telvo
