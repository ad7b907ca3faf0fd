#include "widgets/controls.h"

#include <QFontDatabase>
#include <QMouseEvent>

namespace telvo {
namespace {

void SetColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, QColor color) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(palette);
}

/// Lets go of the mouse when a step brings up a message. The message would take the button's release,
/// and the bar would go on stepping behind it, with another message for each step.
class InterruptibleScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, {}, {});
            mouseReleaseEvent(&release);
        }
        return QScrollBar::event(event);
    }
};

}  // namespace

QString ElementName(const QString& array, int index) {
    return array + "_" + QString::number(index);
}

QPushButton* MakeButton(const QString& name, const QString& caption, const QString& tool_tip) {
    auto* button = Named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    button->setToolTip(tool_tip);
    return button;
}

QPushButton* MakeToggle(const QString& name, const QString& caption) {
    QPushButton* button = MakeButton(name, caption);
    button->setCheckable(true);
    return button;
}

QLabel* MakeLabel(const QString& name, const QString& text) {
    auto* label = Named<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeNote(const QString& name, const QString& text, int width) {
    QLabel* label = MakeLabel(name, text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setFixedWidth(width);
    return label;
}

QComboBox* MakeList(const QString& name, const QStringList& items) {
    auto* list = Named<QComboBox>(name);
    list->addItems(items);
    return list;
}

QScrollBar* MakeScrollBar(const QString& name, Qt::Orientation orientation, int maximum, int page_step) {
    auto* bar = Named<InterruptibleScrollBar>(name, orientation);
    bar->setRange(0, maximum);
    bar->setPageStep(page_step);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Otherwise the Right key would move a horizontal bar to the left.
    bar->setInvertedControls(orientation == Qt::Vertical);
    return bar;
}

void SetBackColor(QWidget* widget, QColor color) {
    // Fusion paints these from roles of their own, and draws their outlines from the window's colour.
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
        SetColor(widget, {QPalette::Button}, color);
    } else if (widget->inherits("QLineEdit") || widget->inherits("QAbstractScrollArea")) {
        SetColor(widget, {QPalette::Base}, color);
    } else {
        SetColor(widget, {QPalette::Window}, color);
        widget->setBackgroundRole(QPalette::Window);
        widget->setAutoFillBackground(true);
    }
}

void SetTextColor(QWidget* widget, QColor color) {
    SetColor(widget, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}, color);
}

void SetBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

QFont FixedFont(int pixel_size) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixel_size);
    return font;
}

}  // namespace telvo
