#include "widgets/scrolled_pages.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

ScrolledPages::ScrolledPages(const std::vector<QWidget*>& pages)
    : bar_(MakeScrollBar("HScroll1", Qt::Horizontal, 0)) {
    for (QWidget* page : pages) Add(page);
    QSizePolicy policy = pages_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    pages_->setSizePolicy(policy);

    connect(bar_, &QScrollBar::valueChanged, pages_, &QStackedWidget::setCurrentIndex);
    setLayout(Column({pages_, bar_}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void ScrolledPages::AddPage(const QString& title, QLayout* contents) {
    Add(Group(title, contents, ElementName("Frame1", pages_->count())));
}

}  // namespace telvo
