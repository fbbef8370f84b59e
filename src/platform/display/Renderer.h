#pragma once

// The one drawing routine behind the window, snapshots and tests.

class QImage;
class QPainter;
class QPoint;
class QRectF;

namespace platform {

class DisplayObject;

class Renderer {
public:
    // Draws an object as its parent shows it.
    static void draw(QPainter& painter, const DisplayObject& object);

    // Draws it in its own space, with its mask and filters but whatever its visibility and alpha.
    static void drawContent(QPainter& painter, const DisplayObject& object);

    // Draws a picture pixel for pixel, at a corner in device pixels.
    static void copy(QPainter& painter, const QPoint& corner, const QImage& picture);

    // Device pixels per unit of the painter's present space.
    static double deviceScale(const QPainter& painter);

    // Turns antialiasing on only for a rectangle that needs it: one that is turned, or a hairline, which
    // could fall between two pixel rows. Soft edges would show seams between any others.
    static void chooseEdges(QPainter& painter, const QRectF& area);

private:
    static void drawThroughLayer(QPainter& painter, const DisplayObject& object);
};

} // namespace platform
