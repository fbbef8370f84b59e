/*
 * Writes Qt strings, bytes, points and rectangles in readable form to standard streams.
 */
#include "support/Printers.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text << '"';
}

// A newline prints as %0A and a percent sign as %25, so a code cannot be mistaken for the literal
// text.
void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" !\"#$&'()*+,/:;<=>?@[]{}").toStdString() << '"';
}

void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QRectF& rectangle, std::ostream* out) {
    PrintTo(rectangle.topLeft(), out);
    *out << ' ' << rectangle.width() << " x " << rectangle.height();
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
