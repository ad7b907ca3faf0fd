#include "widgets/layouts.h"

#include "widgets/controls.h"

namespace telvo {
namespace {

constexpr int kSpacing = 4;

/// Null for a layout or a stretch.
QWidget* AsWidget(const LayoutItem& item) {
    if (const auto* text = std::get_if<QString>(&item)) return MakeLabel({}, *text);
    const auto* widget = std::get_if<QWidget*>(&item);
    return widget ? *widget : nullptr;
}

QBoxLayout* Box(QBoxLayout::Direction direction, const LayoutItems& items) {
    auto* box = new QBoxLayout(direction);
    box->setSpacing(kSpacing);
    for (const LayoutItem& item : items) {
        if (QWidget* widget = AsWidget(item)) {
            box->addWidget(widget);
        } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
            box->addLayout(*layout);
        } else {
            box->addStretch(1);
        }
    }
    return box;
}

}  // namespace

QBoxLayout* Row(const LayoutItems& items) {
    return Box(QBoxLayout::LeftToRight, items);
}

QBoxLayout* Column(const LayoutItems& items) {
    return Box(QBoxLayout::TopToBottom, items);
}

QGridLayout* Grid(const std::vector<LayoutItems>& rows) {
    auto* grid = new QGridLayout;
    grid->setSpacing(kSpacing);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const LayoutItem& item = rows[row][column];
            if (QWidget* widget = AsWidget(item)) {
                grid->addWidget(widget, row, column);
            } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
                grid->addLayout(*layout, row, column);
            }
        }
    }
    return grid;
}

QGroupBox* Group(const QString& title, QLayout* contents, const QString& name) {
    auto* group = Named<QGroupBox>(name, title);
    contents->setContentsMargins(6, 6, 6, 6);
    group->setLayout(contents);
    return group;
}

QWidget* Panel(QLayout* contents, const QString& name) {
    auto* panel = Named<QWidget>(name);
    contents->setContentsMargins(0, 0, 0, 0);
    panel->setLayout(contents);
    return panel;
}

}  // namespace telvo
