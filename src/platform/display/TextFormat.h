#pragma once

// How a text looks. A plain value: assigning it to a field copies it.

#include <QString>

namespace platform {

// Start is left or top; End is right or bottom.
enum class Align { Start, Center, End };

struct TextFormat {
    QString font = "思源";
    double size = 12;
    quint32 color = 0x000000;
    Align horizontalAlign = Align::Center;
    Align verticalAlign = Align::Center;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // Extra space between lines.
    double leading = 0;

    // Space kept free to the left of every line.
    double leftMargin = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace platform
