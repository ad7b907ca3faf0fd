/*
 * Shows one line of text in the largest lettering that fits the greatest width, and shortens what
 * is still too long only when painting.
 */
#include "shell/status_caption.h"

#include <algorithm>

#include <QPainter>

#include "widgets/controls.h"

namespace telvo {
namespace {

constexpr int kLeastWidth = 184;
constexpr int kHeight = 16;
constexpr int kMargin = 3;

struct Lettering {
    int PixelSize;
    bool Bold;
};

/// From the widest to the narrowest.
constexpr Lettering kLetterings[] = {{13, true}, {12, true}, {11, true}, {11, false}, {10, false}};

}  // namespace

StatusCaption::StatusCaption(int most_width, QWidget* parent) : QLabel(parent), most_width_(most_width) {
    setObjectName("TELVOCaption");
    setTextFormat(Qt::PlainText);
    SetTextColor(this, QColor(192, 0, 0));
    ShowText("TELVO");
}

void StatusCaption::ShowText(const QString& text) {
    QFont letters("Arial");
    int needed = 0;
    // If no lettering fits, the loop ends with the last and smallest one still set.
    for (const Lettering& lettering : kLetterings) {
        letters.setPixelSize(lettering.PixelSize);
        letters.setBold(lettering.Bold);
        needed = QFontMetrics(letters).horizontalAdvance(text) + 2 * kMargin + 1;
        if (needed <= most_width_) break;
    }
    setFont(letters);
    setText(text);
    // The tip appears as soon as the text needs more than the least width, even if it is shown in
    // full.
    setToolTip(needed > kLeastWidth ? text : QString());
    // The greatest width must not be below kLeastWidth, as std::clamp requires. With a greatest
    // width of 300, a text needing 250 gets 250, and one needing 100 gets 184.
    resize(std::clamp(needed, kLeastWidth, most_width_), kHeight);
}

void StatusCaption::paintEvent(QPaintEvent*) {
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width() - 2 * kMargin);
    QPainter(this).drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
}

}  // namespace telvo
