#pragma once

#include <utility>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>

// Plain controls, each with its name as `objectName`.

namespace telvo {

/// The name of one element of an array of controls: `Bit1_3`.
QString ElementName(const QString& array, int index);

template <typename Widget, typename... Arguments>
Widget* Named(const QString& name, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// Enter never presses it unless it has the focus, since many buttons write into the image at once.
QPushButton* MakeButton(const QString& name, const QString& caption, const QString& tool_tip = {});
/// A button that stays down.
QPushButton* MakeToggle(const QString& name, const QString& caption);
/// Plain text, which may come from a file.
QLabel* MakeLabel(const QString& name, const QString& text = {});
/// A label of several lines that wraps at `width` pixels.
QLabel* MakeNote(const QString& name, const QString& text, int width);
QComboBox* MakeList(const QString& name, const QStringList& items = {});
QScrollBar* MakeScrollBar(const QString& name, Qt::Orientation orientation, int maximum, int page_step = 1);

void SetBackColor(QWidget* widget, QColor color);
void SetTextColor(QWidget* widget, QColor color);
void SetBold(QWidget* widget, bool bold = true);
QFont FixedFont(int pixel_size = 12);

}  // namespace telvo
