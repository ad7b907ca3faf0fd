#pragma once

#include <vector>

#include <QStackedWidget>

namespace telvo {

/// Pages that lie on top of each other, above the scroll bar `HScroll1` that leafs through them.
class ScrolledPages : public QWidget {
public:
    explicit ScrolledPages(const std::vector<QWidget*>& pages);

    /// Their place stays empty meanwhile, so the window keeps its size.
    void SetPagesVisible(bool visible) { pages_->setVisible(visible); }

private:
    QStackedWidget* pages_ = new QStackedWidget;
};

}  // namespace telvo
