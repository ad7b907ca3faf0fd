#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>
#include <QStackedWidget>

namespace telvo {

/// Pages that lie on top of each other, and a row of buttons across the top that bring each to the front.
class PagedPanel : public QWidget {
public:
    /// The buttons are named as elements of `tab_name`.
    explicit PagedPanel(const QString& tab_name);

    /// The first page starts in front.
    QPushButton* AddPage(const QString& caption, QWidget* page);

private:
    void ShowPage(int index);
    void MarkTabs();

    QString tab_name_;
    QBoxLayout* tab_layout_;
    QButtonGroup* tabs_ = new QButtonGroup(this);
    QStackedWidget* pages_ = new QStackedWidget;
};

}  // namespace telvo
