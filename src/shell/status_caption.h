#pragma once

#include <QLabel>

namespace telvo {

/// The title, and the line where status texts appear. A long text makes it grow, then its letters
/// shrink, and what still does not fit can be read in the tool tip.
class StatusCaption : public QLabel {
public:
    StatusCaption(int most_width, QWidget* parent);

    void ShowText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int most_width_;
};

}  // namespace telvo
