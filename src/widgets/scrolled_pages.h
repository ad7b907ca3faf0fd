#pragma once

#include <vector>

#include <QScrollBar>
#include <QStackedWidget>

namespace telvo {

/// Pages that lie on top of each other, above the scroll bar `HScroll1` that leafs through them.
class ScrolledPages : public QWidget {
public:
    explicit ScrolledPages(const std::vector<QWidget*>& pages = {});

    /// Adds a titled page, named as an element of `Frame1`.
    void AddPage(const QString& title, QLayout* contents);
    /// Its value is the page in front.
    QScrollBar* Bar() const { return bar_; }
    /// Their place stays empty meanwhile, so the window keeps its size.
    void SetPagesVisible(bool visible) { pages_->setVisible(visible); }

private:
    void Add(QWidget* page) { bar_->setMaximum(pages_->addWidget(page)); }

    QStackedWidget* pages_ = new QStackedWidget;
    QScrollBar* bar_;
};

}  // namespace telvo
