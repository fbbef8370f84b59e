#pragma once

// A picture being drawn in one of the soft palettes. Places are fractions of the picture's width and height;
// sizes are fractions of its shorter side.

#include <QImage>
#include <QPainter>

namespace standin {

struct Palette {
    QColor light;
    QColor deep;
    // For text.
    QColor ink;

    // Any number names a palette.
    static Palette at(int index);
};

class Canvas {
public:
    Canvas(QSize size, int palette, bool transparent = false);

    void sky();
    // A card with round corners that fills the picture below `top`.
    void card(double top);
    void hills(double horizon);
    void cloud(QPointF centre, double size);
    void halo(QPointF centre, double size);
    // Small dots and stars, scattered the same way for the same seed.
    void sparkles(unsigned seed, int count);

    void emoji(const QString& emoji, QPointF centre, double size, double degrees = 0);
    // An emoji with its shadow on the ground.
    void figure(const QString& emoji, QPointF centre, double size);

    // `anchor` is the text's left edge, or its middle when centred.
    void heading(const QString& text, QPointF anchor, double size, bool centred = false);
    void caption(const QString& text, QPointF anchor, double size, bool centred = false);
    // White text on a rounded band.
    void pill(const QString& text, QPointF anchor, double size, bool centred = false);

    QImage finish();

private:
    QPointF at(QPointF place) const;
    double pixels(double size) const;
    QPainterPath outline(const QString& text, QPointF anchor, double size, bool centred) const;

    QImage m_image;
    QPainter m_painter;
    Palette m_palette;
};

} // namespace standin
