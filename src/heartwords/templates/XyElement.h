#pragma once

// The three things that a card is made of: a background, a sentence and a sticker. They are plain values, so
// whoever gets one may change it without touching the template model.

#include <QMetaType>
#include <QString>

#include <optional>

namespace heartwords {

// In card units. A card is square or tall.
inline constexpr int CardWidth = 1125;
inline constexpr int TallCardHeight = 2436;

inline constexpr quint32 DefaultTextColor = 0x565656;

// As a coordinate: the element has no place of its own.
inline constexpr int NoPlace = -1;

struct XyElement {
    // One of CXinyinData's TYPE_ELEMENT constants.
    int type = 0;
    QString id = QStringLiteral("0");

    // A sentence: what the card shows, and its line in the picker.
    QString text{};
    QString title{};
    quint32 color = DefaultTextColor;

    // A colour background.
    quint32 value = 0;

    // A picture for the picker's tile and one for the card. Only a background has a size.
    QString surl{};
    QString burl{};
    int w = 0;
    int h = 0;

    // The centre of a sentence, or the top-left corner of a sticker. The rotation is in radians, clockwise.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scale = 1;

    // A sticker that the user placed on a saved card: x and y are its centre.
    bool savedPlace = false;

    bool hasPlace() const { return x != NoPlace || y != NoPlace; }
    bool makesTallCard() const { return h > CardWidth; }
};

struct XyCard {
    std::optional<XyElement> bk{};
    std::optional<XyElement> sp{};
    std::optional<XyElement> txt{};
};

struct XyTag {
    QString name;
    bool newflag = false;
};

} // namespace heartwords

Q_DECLARE_METATYPE(heartwords::XyElement)
Q_DECLARE_METATYPE(heartwords::XyCard)
