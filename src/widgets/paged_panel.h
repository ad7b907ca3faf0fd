#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QColor>
#include <QPushButton>
#include <QStackedWidget>

namespace telvo {

/// Pages that lie on top of each other, and a button for each that brings it to the front.
class PagedPanel : public QWidget {
    Q_OBJECT

public:
    /// The buttons are named as elements of `tab_name`. They run across the top, or down the left.
    explicit PagedPanel(const QString& tab_name, Qt::Orientation orientation = Qt::Horizontal);

    /// The first page starts in front.
    QPushButton* AddPage(const QString& caption, QWidget* page);
    void SetTabColors(QColor chosen, QColor others);

    int CurrentPage() const { return pages_->currentIndex(); }
    void ShowPage(int index);

signals:
    void PageShown(int index);

private:
    void MarkTabs();

    QString tab_name_;
    QBoxLayout* tab_layout_;
    QButtonGroup* tabs_ = new QButtonGroup(this);
    QStackedWidget* pages_ = new QStackedWidget;
    QColor chosen_color_{255, 255, 200};
    QColor other_color_{220, 220, 220};
};

}  // namespace telvo
