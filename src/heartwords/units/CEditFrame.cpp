/*
 * Builds a selection frame from four thin bars and three corner buttons, and gives touched targets
 * their meaning. setEditrc() lays out every part around the origin for a given size. The owner
 * asks Isrotation() about a target or passes it to onTouch(), which raises an event for the close
 * and mirror buttons and ignores the rest.
 */
#include "heartwords/units/CEditFrame.h"

#include "baselib/values/Numbers.h"
#include "model/constants/CMacro.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace heartwords {

using model::CMacro;
using toolkit::CPosUtil;

namespace {

constexpr int Line = 3;
constexpr int ButtonSize = 60;

void centreButton(const platform::DisplayObjectPtr& button, int x, int y) {
    CPosUtil::setPos_def(button, x - ButtonSize / 2, y - ButtonSize / 2, ButtonSize, ButtonSize);
}

} // namespace

// Members are made in the order of their declaration, bars first, so the buttons lie above the
// bars.
CEditFrame::CEditFrame()
    : top(addLine()), left(addLine()), bottom(addLine()), right(addLine()),
      m_btnClose(addButton(CMacro::BABYUI_XINYU_CLOSE)), m_btnMirror(addButton(CMacro::BABYUI_XINYU_MIRROR)),
      m_btnRotation(addButton(CMacro::BABYUI_XINYU_ROTATION)) {}

platform::DisplayObjectPtr CEditFrame::addLine() {
    // The size is a placeholder until setEditrc() sets the real one.
    return add<platform::Quad>(1, 1, 0xFFFFFF);
}

platform::DisplayObjectPtr CEditFrame::addButton(const char* texture) {
    return add<toolkit::MyButtonEx>(shell::CQApp::texture(texture));
}

void CEditFrame::setEditrc(const QRectF& rectangle) {
    // At least one line's thickness, so that the length w - Line cannot fall below zero.
    const int w = std::max(Line, baselib::toInt(rectangle.width()));
    const int h = std::max(Line, baselib::toInt(rectangle.height()));
    // A rectangle of 201 by 100 gives l = -100, t = -50, r = 98 and b = 47. The right and bottom
    // bars thus lie inside the rectangle.
    const int l = -w / 2;
    const int t = -h / 2;
    const int r = l + w - Line;
    const int b = t + h - Line;
    CPosUtil::setPos_def(top, l, t, w - Line, Line);
    CPosUtil::setPos_def(left, l, t, Line, h);
    CPosUtil::setPos_def(bottom, l, b, w - Line, Line);
    CPosUtil::setPos_def(right, r, t, Line, h);
    centreButton(m_btnClose, r, t);
    centreButton(m_btnMirror, l, t);
    centreButton(m_btnRotation, r, b);
}

bool CEditFrame::Isrotation(const DisplayObject* target) const {
    // A hidden frame does not rotate anything, even if its button is the target.
    return visible() && target == m_btnRotation.get();
}

void CEditFrame::onTouch(const DisplayObject* target) {
    if (target == m_btnClose.get())
        dispatchEventWith(toolkit::MyEventTypes::WND_CLOSED);
    else if (target == m_btnMirror.get())
        dispatchEventWith(Mirror);
}

} // namespace heartwords
