#include "widgets/paged_panel.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {
namespace {

constexpr QRgb kChosenTab = qRgb(255, 255, 200);
constexpr QRgb kOtherTab = qRgb(220, 220, 220);

}  // namespace

PagedPanel::PagedPanel(const QString& tab_name) : tab_name_(tab_name), tab_layout_(Row({})) {
    tab_layout_->setSpacing(1);
    setLayout(Column({Panel(tab_layout_), pages_}));
    layout()->setContentsMargins(0, 0, 0, 0);
    connect(tabs_, &QButtonGroup::idClicked, this, &PagedPanel::ShowPage);
}

QPushButton* PagedPanel::AddPage(const QString& caption, QWidget* page) {
    const int index = pages_->count();
    QPushButton* tab = MakeToggle(ElementName(tab_name_, index), caption);
    SetBold(tab);
    tab->setMinimumWidth(tab->fontMetrics().horizontalAdvance(caption) + 14);
    tab_layout_->addWidget(tab);
    // The tabs stand above the pages, so the Tab key reaches them before what the pages hold.
    if (QAbstractButton* previous = tabs_->button(index - 1)) setTabOrder(previous, tab);
    tabs_->addButton(tab, index);
    pages_->addWidget(page);
    MarkTabs();
    return tab;
}

void PagedPanel::ShowPage(int index) {
    pages_->setCurrentIndex(index);
    MarkTabs();
}

void PagedPanel::MarkTabs() {
    for (QAbstractButton* tab : tabs_->buttons()) {
        const bool chosen = tabs_->id(tab) == pages_->currentIndex();
        tab->setChecked(chosen);
        SetBold(tab, chosen);
        SetBackColor(tab, QColor(chosen ? kChosenTab : kOtherTab));
    }
}

}  // namespace telvo
