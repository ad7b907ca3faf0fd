/*
 * Overloads that googletest finds by argument-dependent lookup, so they stand in the namespace of
 * Qt's types, the global one.
 */
#pragma once

#include <ostream>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// How failed expectations show Qt's values. Include this wherever one is compared.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
    // A rectangle of 240 by 100 with its corner at 8, 40 prints as "240 x 100 at (8, 40)".
    PrintTo(rect.size(), out);
    *out << " at ";
    PrintTo(rect.topLeft(), out);
}
