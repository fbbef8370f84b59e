/*
 * Builds and fills the simple parts of the code-built screens. The add functions create a part
 * empty or one unit large and then stretch it to its place; the show functions swap a texture and
 * set the place again, so the texture's own size does not decide the layout.
 */
#include "legacy/common/Parts.h"

#include "model/constants/CMacro.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/placement/CPosUtil.h"

namespace legacy {

using platform::TouchPhase;

namespace {

void put(toolkit::CPosUtil::Target object, const QRectF& place) {
    toolkit::CPosUtil::setPos(object, place.x(), place.y(), place.width(), place.height());
}

} // namespace

QuadPtr addQuad(platform::Container& parent, quint32 color, const QRectF& place) {
    auto quad = parent.add<platform::Quad>(1, 1, color);
    put(quad, place);
    return quad;
}

LabelPtr addLabel(platform::Container& parent, const QRectF& place, const platform::TextFormat& format,
                  const QString& text) {
    auto label = parent.add<toolkit::MyLabelEx>(0, 0, text, format);
    put(label, place);
    return label;
}

void showPicture(const ImagePtr& image, const QString& texture, const QRectF& place) {
    image->setTexture(shell::CQApp::texture(texture));
    put(image, place);
}

void showPicture(const ButtonPtr& button, const QString& texture, const QRectF& place) {
    button->setUpState(shell::CQApp::texture(texture));
    put(button, place);
}

void showFrame(const ImagePtr& image, const QString& texture, const QRectF& place) {
    showPicture(image, texture, place);
    image->setScale9Grid(model::CMacro::DEFAULT_SCALE93_BAR);
}

void showPress(platform::DisplayObject& button, const platform::TouchEvent& event) {
    // A hovering pointer also counts as interacting, so it is ruled out here.
    const bool pressed = event.interactsWith(&button) && !event.getTouch(&button, TouchPhase::Hover);
    // Pivot and scale work together: a button 90 wide then reaches from 4.5 to 85.5, shrunk about
    // its middle. Both are overwritten on each call, so a button can't keep a pivot or scale of
    // its own.
    button.setPivotX(pressed ? -5 : 0);
    button.setPivotY(pressed ? -5 : 0);
    button.setScale(pressed ? 0.9 : 1);
}

} // namespace legacy
