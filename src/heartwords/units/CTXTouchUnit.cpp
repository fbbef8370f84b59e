/*
 * Draws the sentence into a bitmap once, so that gestures move a finished picture instead of
 * laying text out again. The picture, its pivot and m_size change together, because the base class
 * reads the size to place the unit and to fit the frame.
 */
#include "heartwords/units/CTXTouchUnit.h"

#include "platform/display/Stage.h"
#include "toolkit/controls/MyImageEx.h"

namespace heartwords {

using toolkit::MyImageEx;

CTXTouchUnit::CTXTouchUnit() : CTXTouchUnit(std::make_shared<MyImageEx>(nullptr, true)) {}

// The base is initialised before txtimage, so it gets its copy of the pointer before the move
// empties the parameter.
CTXTouchUnit::CTXTouchUnit(std::shared_ptr<MyImageEx> image)
    : TouchUnit(image, lockmanage), txtimage(std::move(image)) {}

void CTXTouchUnit::updatetext(const DisplayObject& label, const QSize& size) {
    clearPicture();
    const QRectF box = label.localBounds();
    QRectF block({0, 0}, size);
    block.moveCenter(box.center());

    // A full line gets as many pixels as the display is wide.
    const double density = platform::Stage::current().stageWidth() / box.width();
    // A label 600 wide on a stage 1200 wide gives a density of 2.
    txtimage->setTexture(platform::Texture::fromImage(label.drawToBitmap(density, block)));
    txtimage->setSize(size.width(), size.height());
    txtimage->centerPivot();
    m_size = size;
    // Comes after m_size is set, since the frame's rectangle is worked out from pictureSize().
    fitFrame();
}

void CTXTouchUnit::clearPicture() {
    txtimage->clean();
    txtimage->setTexture(nullptr);
    txtimage->centerPivot();
    m_size = {1, 1};
}

void CTXTouchUnit::clean() {
    clearPicture();
    setScale(1);
    setRotation(0);
    setPosition(0, 0);
}

} // namespace heartwords
