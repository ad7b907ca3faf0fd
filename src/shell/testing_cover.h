#pragma once

#include <QLabel>

namespace telvo {

/// Lies over the main window while a room is tried out in the emulator, until it is clicked.
class TestingCover : public QLabel {
    Q_OBJECT

public:
    explicit TestingCover(QWidget* parent);

signals:
    void Lifted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace telvo
