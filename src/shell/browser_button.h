#pragma once

#include <QAbstractButton>

namespace telvo {

/// A picture on the title strip that is outlined under the mouse and sinks in while it is pressed.
class BrowserButton : public QAbstractButton {
public:
    BrowserButton(const QString& name, const QString& tool_tip, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace telvo
