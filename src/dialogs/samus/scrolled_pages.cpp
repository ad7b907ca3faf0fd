/*
 * Stacks titled pages at one place and lets a scroll bar choose the one in front by its index.
 */
#include "dialogs/samus/scrolled_pages.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

ScrolledPages::ScrolledPages() : bar_(MakeScrollBar("HScroll1", Qt::Horizontal, 0)) {
    setLayout(Column({pages_, bar_}));
    layout()->setContentsMargins(0, 0, 0, 0);
    connect(bar_, &QScrollBar::valueChanged, pages_, &QStackedWidget::setCurrentIndex);
}

void ScrolledPages::AddPage(const QString& title, QLayout* contents) {
    // addWidget() returns the index of the new page, which becomes the bar's maximum: three pages
    // give 0 to 2.
    bar_->setMaximum(pages_->addWidget(Group(title, contents, ElementName("Frame1", pages_->count()))));
}

}  // namespace telvo
