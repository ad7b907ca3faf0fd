#include "widgets/paged_panel.h"

#include "widgets/controls.h"
#include "widgets/layouts.h"

namespace telvo {

PagedPanel::PagedPanel(const QString& tab_name, Qt::Orientation orientation)
    : tab_name_(tab_name), tab_layout_(orientation == Qt::Horizontal ? Row({}) : Column({})) {
    tab_layout_->setSpacing(1);
    QWidget* tabs = Panel(tab_layout_);
    setLayout(orientation == Qt::Horizontal ? Column({tabs, pages_})
                                            : Row({Column({tabs, Stretch()}), pages_}));
    layout()->setContentsMargins(0, 0, 0, 0);
    connect(tabs_, &QButtonGroup::idClicked, this, &PagedPanel::ShowPage);
}

QPushButton* PagedPanel::AddPage(const QString& caption, QWidget* page) {
    const int index = pages_->addWidget(page);
    QPushButton* tab = MakeToggle(ElementName(tab_name_, index), caption);
    SetBold(tab);
    tab->setMinimumWidth(tab->fontMetrics().horizontalAdvance(caption) + 14);
    tabs_->addButton(tab, index);
    tab_layout_->addWidget(tab);
    MarkTabs();
    return tab;
}

void PagedPanel::SetTabColors(QColor chosen, QColor others) {
    chosen_color_ = chosen;
    other_color_ = others;
    MarkTabs();
}

void PagedPanel::ShowPage(int index) {
    pages_->setCurrentIndex(index);
    MarkTabs();
    emit PageShown(index);
}

void PagedPanel::MarkTabs() {
    for (QAbstractButton* tab : tabs_->buttons()) {
        const bool chosen = tabs_->id(tab) == CurrentPage();
        tab->setChecked(chosen);
        SetBold(tab, chosen);
        SetBackColor(tab, chosen ? chosen_color_ : other_color_);
    }
}

}  // namespace telvo
