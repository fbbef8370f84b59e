/*
 * Declares the printers in the global namespace, where Qt's types live, so that argument-dependent
 * lookup finds them from inside GoogleTest.
 */
#pragma once

// Lets failed assertions print Qt's values.

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QRectF& rectangle, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);
