#include "standin/generator/Canvas.h"

#include <QHash>
#include <QPainterPath>

#include <random>

namespace standin {

namespace {

QColor faded(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// The font holds bitmaps of one size. Each is drawn once and scaled from there.
const QImage& glyphOf(const QString& emoji) {
    constexpr int nativeFontSize = 128;
    constexpr int nativeSide = 136;
    static QHash<QString, QImage> glyphs;
    QImage& glyph = glyphs[emoji];
    if (glyph.isNull()) {
        glyph = QImage(nativeSide, nativeSide, QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        QFont font("Noto Color Emoji");
        font.setPixelSize(nativeFontSize);
        QPainter painter(&glyph);
        painter.setFont(font);
        painter.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    }
    return glyph;
}

QPainterPath twinkle(QPointF centre, double radius) {
    QPainterPath path(centre + QPointF(0, -radius));
    for (const QPointF tip :
         {QPointF(radius, 0), QPointF(0, radius), QPointF(-radius, 0), QPointF(0, -radius)})
        path.quadTo(centre, centre + tip);
    return path;
}

} // namespace

Palette Palette::at(int index) {
    static constexpr QRgb colours[][3] = {{0xFFEDF0, 0xFFB3C2, 0xE8456B}, {0xFFF1E2, 0xFFBE9C, 0xE5622F},
                                          {0xFFF9DC, 0xFFDA80, 0xD97A0B}, {0xEEFBE6, 0xA6E2B0, 0x2C9560},
                                          {0xE5F6FF, 0x96D3F7, 0x1F7FBF}, {0xEFEDFF, 0xB6B1F2, 0x6355C4},
                                          {0xFDEEFC, 0xE9B4EC, 0xAE45B5}, {0xE6FCF8, 0x93E0D8, 0x168F8A}};
    const auto& [light, deep, ink] = colours[index % std::size(colours)];
    return {light, deep, ink};
}

Canvas::Canvas(QSize size, int palette, bool transparent)
    : m_image(size, transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32),
      m_palette(Palette::at(palette)) {
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_painter.setPen(Qt::NoPen);
}

void Canvas::sky() {
    QLinearGradient gradient(at({0, 0}), at({0, 1}));
    gradient.setStops({{0, m_palette.deep}, {0.8, m_palette.light}});
    m_painter.fillRect(m_image.rect(), gradient);
}

void Canvas::card(double top) {
    QLinearGradient gradient(at({0, top}), at({0, 1}));
    gradient.setStops({{0, m_palette.deep}, {0.55, m_palette.light}, {1, Qt::white}});
    m_painter.setBrush(gradient);
    m_painter.drawRoundedRect(QRectF(at({0, top}), at({1, 1})), pixels(0.08), pixels(0.08));
}

void Canvas::hills(double horizon) {
    const double swell = pixels(0.16) / m_image.height();
    for (const double side : {1.0, -1.0}) {
        const double level = horizon + (side < 0 ? swell * 0.45 : 0);
        QPainterPath hill(at({0, level}));
        hill.cubicTo(at({0.3, level - side * swell}), at({0.65, level + side * swell}),
                     at({1, level - side * swell * 0.3}));
        hill.lineTo(at({1, 1}));
        hill.lineTo(at({0, 1}));
        m_painter.fillPath(hill, faded(m_palette.deep, side < 0 ? 170 : 110));
    }
}

void Canvas::cloud(QPointF centre, double size) {
    const double unit = pixels(size);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(-0.5 * unit, 0, unit, 0.28 * unit), 0.14 * unit, 0.14 * unit);
    path.addEllipse(QPointF(-0.17, 0.03) * unit, 0.17 * unit, 0.17 * unit);
    path.addEllipse(QPointF(0.11, -0.02) * unit, 0.23 * unit, 0.23 * unit);
    m_painter.fillPath(path.translated(at(centre)), faded(Qt::white, 190));
}

void Canvas::halo(QPointF centre, double size) {
    m_painter.setBrush(faded(Qt::white, 80));
    for (const double radius : {pixels(size) * 0.5, pixels(size) * 0.41})
        m_painter.drawEllipse(at(centre), radius, radius);
}

void Canvas::sparkles(unsigned seed, int count) {
    std::mt19937 engine(seed);
    std::uniform_real_distribution<> share;
    m_painter.setBrush(faded(Qt::white, 200));
    for (int index = 0; index < count; ++index) {
        const QPointF centre = at({(index + share(engine)) / count, 0.05 + 0.6 * share(engine)});
        const double radius = pixels(0.006 + 0.007 * share(engine));
        if (index % 2 == 0)
            m_painter.drawPath(twinkle(centre, radius * 3));
        else
            m_painter.drawEllipse(centre, radius, radius);
    }
}

void Canvas::emoji(const QString& emoji, QPointF centre, double size, double degrees) {
    const int side = qRound(pixels(size));
    m_painter.translate(at(centre));
    m_painter.rotate(degrees);
    m_painter.drawImage(QPoint(-side / 2, -side / 2),
                        glyphOf(emoji).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_painter.resetTransform();
}

void Canvas::figure(const QString& emoji, QPointF centre, double size) {
    const double side = pixels(size);
    m_painter.setBrush(faded(m_palette.ink, 36));
    m_painter.drawEllipse(at(centre) + QPointF(0, side * 0.47), side * 0.34, side * 0.05);
    this->emoji(emoji, centre, size);
}

void Canvas::heading(const QString& text, QPointF anchor, double size, bool centred) {
    const QPainterPath path = outline(text, anchor, size, centred);
    m_painter.strokePath(path,
                         QPen(Qt::white, pixels(size) * 0.18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.fillPath(path, m_palette.ink);
}

void Canvas::caption(const QString& text, QPointF anchor, double size, bool centred) {
    m_painter.fillPath(outline(text, anchor, size, centred), m_palette.ink.darker(115));
}

void Canvas::pill(const QString& text, QPointF anchor, double size, bool centred) {
    const double margin = pixels(size) * 0.45;
    const QPainterPath path = outline(text, anchor, size, centred).translated(centred ? 0 : 1.5 * margin, 0);
    const QRectF band = path.boundingRect().adjusted(-1.7 * margin, -margin, 1.7 * margin, margin);
    m_painter.setBrush(m_palette.ink);
    m_painter.drawRoundedRect(band, band.height() / 2, band.height() / 2);
    m_painter.fillPath(path, Qt::white);
}

QImage Canvas::finish() {
    m_painter.end();
    return m_image;
}

QPointF Canvas::at(QPointF place) const {
    return {place.x() * m_image.width(), place.y() * m_image.height()};
}

double Canvas::pixels(double size) const {
    return size * std::min(m_image.width(), m_image.height());
}

QPainterPath Canvas::outline(const QString& text, QPointF anchor, double size, bool centred) const {
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(qRound(pixels(size)));
    font.setBold(true);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    return path.translated(at(anchor) -
                           QPointF(centred ? bounds.center().x() : bounds.left(), bounds.center().y()));
}

} // namespace standin
