#pragma once

#include <variant>
#include <vector>

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

// Layouts written the way they look:
//     Column({Grid({{"Width", width_}, {"Height", height_}}), Row({Stretch(), ok_})})

namespace telvo {

/// Takes up the space that is left. In a grid it is an empty cell.
struct Stretch {};

/// A text stands for a plain label.
using LayoutItem = std::variant<QWidget*, QLayout*, QString, Stretch>;
using LayoutItems = std::vector<LayoutItem>;

QBoxLayout* Row(const LayoutItems& items);
QBoxLayout* Column(const LayoutItems& items);
QGridLayout* Grid(const std::vector<LayoutItems>& rows);

/// A frame with a title.
QGroupBox* Group(const QString& title, QLayout* contents, const QString& name = {});
/// A plain widget without margins, to be shown, hidden or paged as one.
QWidget* Panel(QLayout* contents, const QString& name = {});

}  // namespace telvo
