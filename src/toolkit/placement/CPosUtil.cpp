/*
 * Places display objects by truncating the given numbers, multiplying them by a scale and
 * truncating the sizes once more, while scaled positions keep their fractions. setPos() and
 * setPos_def() share this path and differ only in the scale. The height methods turn stage pixels
 * into live units through viewscalex, which must be set beforehand and must not be 0.
 */
#include "toolkit/placement/CPosUtil.h"

#include "platform/display/Stage.h"
#include "shell/hubs/CQGlobal.h"

#include <cmath>

namespace toolkit {

using shell::CQGlobal;

namespace {

// NaN and infinity become 0, so a failed calculation does not reach the display object.
double whole(double value) {
    return std::isfinite(value) ? std::trunc(value) : 0;
}

void place(platform::DisplayObject* object, const QRectF& rectangle, double scale) {
    if (!object)
        return;
    // Keep is compared before scaling, since -1 times the scale would no longer match it. At scale
    // 1.5 a width of 15.9 becomes 15, then 22.5, then 22.
    if (rectangle.width() != CPosUtil::Keep)
        object->setWidth(whole(rectangle.width() * scale));
    if (rectangle.height() != CPosUtil::Keep)
        object->setHeight(whole(rectangle.height() * scale));
    object->setPosition(rectangle.x() * scale, rectangle.y() * scale);
}

} // namespace

void CPosUtil::setPos(Target ob, double x, double y, double width, double height) {
    // Without g_bscale the numbers are used unscaled, whatever mainscale holds.
    place(ob.object, getrect(x, y, width, height), g_bscale ? mainscale : 1);
}

void CPosUtil::setPos_def(Target ob, double x, double y, double width, double height) {
    place(ob.object, getrect(x, y, width, height), 1);
}

void CPosUtil::posclone(Target dest, Target origin) {
    if (!dest.object || !origin.object)
        return;
    dest.object->setPosition(origin.object->x(), origin.object->y());
    dest.object->setSize(origin.object->width(), origin.object->height());
}

int CPosUtil::getfontsize(int size) {
    return static_cast<int>(size * fontscale);
}

// The root is scaled by viewscalex on both axes.
double CPosUtil::calculate_height_offset(double stageHeight) {
    // A stage of 1200 pixels at a viewscalex of 0.5 shows 2400 units, which against a designheight
    // of 2436 gives -36.
    return stageHeight / viewscalex - designheight;
}

double CPosUtil::visibleHeight() {
    return platform::Stage::current().stageHeight() / viewscalex;
}

double CPosUtil::getWidth() {
    return g_bscale ? CQGlobal::UI_WIDTH_1125 : CQGlobal::UI_WIDTH;
}

double CPosUtil::getHeight() {
    return g_bscale ? CQGlobal::UI_HEIGHT_1125 : CQGlobal::UI_HEIGHT;
}

QRectF CPosUtil::getrect(double x, double y, double width, double height) {
    return {whole(x), whole(y), whole(width), whole(height)};
}

} // namespace toolkit
