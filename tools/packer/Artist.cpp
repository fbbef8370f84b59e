/*
 * Paints each layer of a recipe onto a transparent picture of its own, then blends that picture
 * and its shadow into the texture. Keeping layers apart lets one be recoloured, blurred or used to
 * erase without disturbing those below until it is blended. Box, motion and rotation are worked
 * out per layer from its options and the recipe's frame. Finished textures stay in the Artist
 * under their names, so a recipe can build only on those drawn before it.
 */
#include "packer/Artist.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtMath>

namespace packer {
namespace {

QImage blank(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QList<double> numbers(const Layer& layer, const char* option) {
    QList<double> values;
    for (const QString& part : layer.options.value(option).split(',', Qt::SkipEmptyParts)) {
        bool valid = false;
        values << part.toDouble(&valid);
        if (!valid)
            throw Failure(QString("%1 takes numbers").arg(option));
    }
    return values;
}

double number(const Layer& layer, const char* option, double fallback = 0) {
    return numbers(layer, option).value(0, fallback);
}

QColor colorOf(const QString& text) {
    // Qt reads eight digits as #AARRGGBB while the lists put alpha last, so #11223380 becomes
    // #80112233.
    const QColor color(text.size() == 9 ? "#" + text.right(2) + text.mid(1, 6) : text);
    if (!color.isValid())
        throw Failure("bad colour " + text);
    return color;
}

QBrush brushOf(const QString& text, const QRectF& box) {
    // The lookahead splits only where a # follows and keeps that # with its colour, so the v in a
    // name like violet is no separator.
    const QStringList colors = text.split(QRegularExpression("[>v](?=#)"));
    if (colors.size() == 1)
        return colorOf(text);
    QLinearGradient gradient(box.topLeft(), text.contains('>') ? box.topRight() : box.bottomLeft());
    // Stops are spread evenly: three colours land at 0, 0.5 and 1. A single colour has returned
    // above, so the divisor is at least 1.
    for (qsizetype index = 0; index < colors.size(); ++index)
        gradient.setColorAt(index / (colors.size() - 1.0), colorOf(colors[index]));
    return gradient;
}

void recolor(QImage& image, const QBrush& brush) {
    QPainter painter(&image);
    // SourceIn keeps the image's coverage and takes the colour from the brush; a translucent brush
    // multiplies the two alphas.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), brush);
}

QRectF squareIn(const QRectF& box, const Layer& layer) {
    const double side = number(layer, "size", std::min(box.width(), box.height()));
    return {box.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

QPainterPath roundedPath(const QRectF& box, const QList<double>& radii) {
    // One radius serves all corners and stops at half the shorter side: in a 40x20 box, radius 50
    // is cut to diameter 20. Several radii run clockwise from the top left, each may span the
    // whole shorter side, and corners left out are square.
    const auto diameter = [&](int corner) {
        const double largest = std::min(box.width(), box.height()) * (radii.size() == 1 ? 1 : 2);
        return std::min(2 * radii.value(radii.size() == 1 ? 0 : corner), largest);
    };
    QPainterPath path(QPointF(box.left(), box.top() + diameter(0) / 2));
    for (int corner = 0; corner < 4; ++corner) {
        const double size = diameter(corner);
        const QPointF place(corner == 1 || corner == 2 ? box.right() - size : box.left(),
                            corner >= 2 ? box.bottom() - size : box.top());
        // Negative sweeps run clockwise, so corner 0 turns from left to top. arcTo also draws the
        // straight edge from the previous corner.
        if (size > 0)
            path.arcTo({place, QSizeF(size, size)}, 180 - 90 * corner, -90);
        else
            path.lineTo(place);
    }
    path.closeSubpath();
    return path;
}

// Clockwise from the top, reaching beyond the box.
QPainterPath sector(const QRectF& box, double share) {
    QPainterPath path(box.center());
    // The ellipse is three times the box's size, so the box's corners lie inside it. A share of
    // 0.25 sweeps from the top to the right.
    path.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90, -360 * share);
    return path;
}

void paintShape(QPainter& painter, const Layer& layer, const QRectF& box) {
    const bool stroked = layer.options.contains("stroke");
    const double line = stroked ? number(layer, "line", 2) : 0;
    // A pen straddles its path, so half the line width is taken off each side to keep the stroke
    // within the box.
    const QRectF inner = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.setPen(stroked ? QPen(brushOf(layer.options["stroke"], box), line) : QPen(Qt::NoPen));
    painter.setBrush(layer.options.contains("fill") || !stroked
                         ? brushOf(layer.options.value("fill", "#FFFFFF"), box)
                         : QBrush());
    if (layer.kind == "circle")
        painter.drawEllipse(inner);
    else
        painter.drawPath(roundedPath(inner, numbers(layer, "radius")));
}

void paintSvg(QPainter& painter, const QString& path, const QRectF& box,
              const std::function<void(QByteArray&)>& adapt = {}) {
    QFile file(path);
    QByteArray source = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (source.isEmpty())
        throw Failure("cannot read " + path);
    if (adapt)
        adapt(source);
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        throw Failure("cannot draw " + path);
    renderer.render(&painter, box);
}

void paintIcon(QPainter& painter, const Layer& layer, const QRectF& box) {
    constexpr double IconGrid = 16;
    const QRectF place = squareIn(box, layer);
    // The option is in texture pixels but the stroke is written in icon units: a line of 2 on an
    // icon 64 pixels wide becomes 0.5.
    const double line = number(layer, "line") * IconGrid / place.width();
    paintSvg(painter, ICON_FOLDER "/" + layer.argument + ".svg", place, [&](QByteArray& source) {
        // Any opaque colour would do here, since drawLayer recolours icons and keeps only their
        // coverage.
        source.replace("currentColor", "black");
        if (line > 0)
            source.replace("<path ",
                           QString("<path stroke='black' stroke-linejoin='round' stroke-width='%1' ")
                               .arg(line)
                               .toUtf8());
    });
}

// The emoji font has one size of picture, which is drawn whole and then scaled.
void paintEmoji(QPainter& painter, const Layer& layer, const QRectF& box) {
    QFont font("Noto Color Emoji");
    font.setPixelSize(109);
    QImage picture = blank({136, 136});
    {
        QPainter emojiPainter(&picture);
        emojiPainter.setFont(font);
        emojiPainter.drawText(picture.rect(), Qt::AlignCenter, layer.argument);
    }
    const QRectF place = squareIn(box, layer);
    painter.drawImage(place,
                      picture.scaled(place.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void paintText(QPainter& painter, const Layer& layer, const QRectF& box) {
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(qRound(number(layer, "size", box.height() / 2)));
    font.setBold(layer.options.contains("bold"));
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);

    // A Chinese character's square reaches 0.88 of its size above the baseline.
    const double width = QFontMetricsF(font).horizontalAdvance(layer.argument);
    painter.drawText(box.center() + QPointF(-width / 2, font.pixelSize() * (0.88 - 0.5)), layer.argument);
}

QImage shadowOf(QImage layer, double reach) {
    recolor(layer, QColor(60, 30, 30, 46));
    const QSize size = layer.size();
    // Shrinking and enlarging again blurs the image: a reach of 6 divides the size by 4, then
    // about 2.9, then about 1.8. Factors below 1 are raised to 1 so that a pass never enlarges
    // first, and expandedTo keeps a tiny texture from shrinking to nothing.
    for (const double shrink : {reach / 1.5, reach / 2.1, reach / 3.3})
        layer = layer
                    .scaled((size / std::max(shrink, 1.0)).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return layer;
}

void checkOptions(const Layer& layer) {
    static const QStringList known =
        QString("fill stroke line radius color size bold box inset dx dy rotate alpha "
                "shadow cut spin bob sweep")
            .split(' ');
    for (const QString& option : layer.options.keys())
        if (!known.contains(option))
            throw Failure("unknown option " + option);
}

} // namespace

QImage Artist::draw(const Recipe& recipe) try {
    if (m_drawn.contains(recipe.name))
        throw Failure("is listed twice");
    QImage texture = blank(recipe.size);
    for (const Layer& layer : recipe.layers) {
        checkOptions(layer);
        const QImage picture = drawLayer(recipe, layer);
        QPainter painter(&texture);
        painter.setOpacity(number(layer, "alpha", 1));
        if (const double reach = number(layer, "shadow"); reach > 0)
            painter.drawImage(QPointF(0, reach / 4), shadowOf(picture, reach));
        // Set after the shadow, which is therefore still painted normally; the picture then erases
        // the texture in proportion to its own alpha.
        if (layer.options.contains("cut"))
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.drawImage(0, 0, picture);
    }
    m_drawn.insert(recipe.name, texture);
    return texture;
} catch (const Failure& failure) {
    // The try block covers the whole body, so a Failure from any helper gains the list position
    // and texture name here.
    throw Failure(QString("%1: %2: %3").arg(recipe.origin, recipe.name, failure.what()));
}

QImage Artist::drawLayer(const Recipe& recipe, const Layer& layer) const {
    const double inset = number(layer, "inset");
    const QList<double> given = numbers(layer, "box");
    QRectF box =
        given.size() == 4 ? QRectF(given[0], given[1], given[2], given[3]) : QRectF({}, QSizeF(recipe.size));
    // Half a sine wave: with bob=10 and 4 frames the layer rises 0, 7.1, 10 and 7.1 pixels.
    // Dividing by the full count avoids a second resting frame when the series repeats.
    const double hop = number(layer, "bob") * qSin(M_PI * recipe.frame / recipe.frameCount);
    box =
        box.adjusted(inset, inset, -inset, -inset).translated(number(layer, "dx"), number(layer, "dy") - hop);

    QImage picture = blank(recipe.size);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(box.center());
        painter.rotate(number(layer, "rotate") + number(layer, "spin") * recipe.frame);
        painter.translate(-box.center());
        // With 5 frames the visible share is 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1 avoids
        // dividing by zero for a single frame.
        if (layer.options.contains("sweep"))
            painter.setClipPath(sector(box, recipe.frame / std::max(1.0, recipe.frameCount - 1.0)));
        paint(painter, layer, box);
    }
    // The painter and its rotation have ended, so a gradient here stays upright in the texture,
    // whereas a shape's fill gradient turns with the shape.
    if (layer.kind == "icon" || layer.kind == "text" || layer.options.contains("color"))
        recolor(picture, brushOf(layer.options.value("color", "#595757"), box));
    return picture;
}

// A "like" name that is not drawn yet falls through to the failure, as does an unknown or empty
// kind; "clear" is accepted and leaves the layer transparent.
void Artist::paint(QPainter& painter, const Layer& layer, const QRectF& box) const {
    if (layer.kind == "rect" || layer.kind == "circle")
        paintShape(painter, layer, box);
    else if (layer.kind == "icon")
        paintIcon(painter, layer, box);
    else if (layer.kind == "emoji")
        paintEmoji(painter, layer, box);
    else if (layer.kind == "text")
        paintText(painter, layer, box);
    else if (layer.kind == "svg")
        paintSvg(painter, m_svgFolder + '/' + layer.argument + ".svg", box);
    else if (layer.kind == "like" && m_drawn.contains(layer.argument))
        painter.drawImage(box, m_drawn[layer.argument].scaled(box.size().toSize(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation));
    else if (layer.kind != "clear")
        throw Failure("cannot draw the layer \"" + layer.kind + ' ' + layer.argument + '"');
}

} // namespace packer
