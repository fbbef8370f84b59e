/*
 * Builds a text label with a whole-number size, blanks it so that its text really changes, and can
 * paint its touch area into its parent.
 */
#include "toolkit/controls/MyLabelEx.h"

#include "platform/display/Container.h"
#include "platform/display/Quad.h"

#include <QRandomGenerator>

#include <cmath>

namespace toolkit {

using namespace platform;

MyLabelEx::MyLabelEx(double width, double height, const QString& text, const TextFormat& format)
    : TextField(std::trunc(width), std::trunc(height), text, format) {}

void MyLabelEx::reset() {
    setText(text().isEmpty() ? " " : "");
}

void MyLabelEx::clean() {
    forgetMargins();
    reset();
}

void MyLabelEx::showarea() {
    if (!parent())
        return;
    // The result is in the parent's coordinates; a rotated label gives the upright rectangle
    // around it.
    const QRectF area = transform().mapRect(withMargins(localBounds()));
    const auto quad =
        std::make_shared<Quad>(area.width(), area.height(), QRandomGenerator::global()->bounded(0x1000000));
    quad->setPosition(area.x(), area.y());
    // Taking the label's own index puts the quad directly beneath it.
    parent()->addChildAt(quad, parent()->getChildIndex(this));
}

} // namespace toolkit
