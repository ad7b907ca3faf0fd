#pragma once

#include <QScrollBar>
#include <QStackedWidget>

namespace telvo {

/// Titled pages at one place, `Frame1`, and under them the bar `HScroll1` that chooses one.
class ScrolledPages : public QWidget {
public:
    ScrolledPages();

    void AddPage(const QString& title, QLayout* contents);
    /// Its value is the page in front.
    QScrollBar* Bar() const { return bar_; }

private:
    QStackedWidget* pages_ = new QStackedWidget;
    QScrollBar* bar_;
};

}  // namespace telvo
