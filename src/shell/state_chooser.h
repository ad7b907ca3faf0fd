#pragma once

#include <QComboBox>

#include "document/document.h"

namespace telvo {

/// The states of the open room. It shows only when there is a choice, and is bright green so that
/// nobody overlooks that there is.
class StateChooser : public QComboBox {
public:
    StateChooser(Document& document, QWidget* parent);

protected:
    /// A turn of the wheel that was meant for the room must not drop its unsaved edits.
    void wheelEvent(QWheelEvent*) override {}

private:
    void Open(int index);
    void ShowStates();

    Document& document_;
};

}  // namespace telvo
