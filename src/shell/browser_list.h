#pragma once

#include <QComboBox>

namespace telvo {

/// A list on the title strip. A choice in it drops unsaved edits, so none must be made by accident.
class BrowserList : public QComboBox {
public:
    BrowserList(const QString& name, int width, QWidget* parent);

protected:
    /// A turn of the wheel was meant for the room.
    void wheelEvent(QWheelEvent*) override {}
};

}  // namespace telvo
