#include "widgets/look.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>

/// The macro works only outside every namespace.
static void LoadBuiltInPictures() {
    Q_INIT_RESOURCE(ui);
}

namespace telvo {

void ApplyLook() {
    LoadBuiltInPictures();
    QApplication::setApplicationName("TELVO");
    QApplication::setWindowIcon(QIcon(":/ui/icon.png"));
    QApplication::setStyle("Fusion");

    // Many colours are fixed, so a dark desktop theme would make their texts unreadable.
    QPalette palette(QColor(236, 236, 236));
    palette.setColor(QPalette::Highlight, QColor(48, 120, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);

    // The main window's panels are measured in pixels, and so the text in them has to be.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
}

}  // namespace telvo
