/*
 * Stacks the given pages and lets a scroll bar below them pick the one in front.
 */
#include "dialogs/room/scrolled_pages.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

ScrolledPages::ScrolledPages(const std::vector<QWidget*>& pages) {
    for (QWidget* page : pages) pages_->addWidget(page);
    QSizePolicy policy = pages_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    pages_->setSizePolicy(policy);

    // Bar values are page indices, so three pages give a last value of 2.
    QScrollBar* bar = MakeScrollBar("HScroll1", Qt::Horizontal, pages_->count() - 1);
    connect(bar, &QScrollBar::valueChanged, pages_, &QStackedWidget::setCurrentIndex);
    setLayout(Column({pages_, bar}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

}  // namespace telvo
