/*
 * Draws a colour swatch from three stacked images, of which either the disc or the ring with its
 * dot is visible. setData prepares the textures and onCreate puts them on the images, so a swatch
 * can take a colour before it is created. A tap is announced first and changes the selection
 * afterwards.
 */
#include "heartwords/fontcolor/CFCSelect.h"

#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace heartwords {

using toolkit::MyImageEx;

namespace {

constexpr int Radius = 36;
constexpr double TouchMargin = 20;
constexpr double PressedScale = 0.9;
constexpr double PressedPivot = -5;

} // namespace

CFCSelect::CFCSelect()
    : m_upicon(add<MyImageEx>()), m_downicon(add<MyImageEx>()), m_downcenter(add<MyImageEx>()) {
    addEventListener(platform::TouchEvent::Type, this, &CFCSelect::onTouch);
}

void CFCSelect::setData(quint32 color) {
    m_fctexture.setcolor(color, Radius);
    setSelect(false);
    // A swatch already created gets its new textures here; otherwise onCreate picks them up later.
    if (bcreate())
        onCreate();
}

void CFCSelect::setSelect(bool selected) {
    m_select = selected;
    m_upicon->setVisible(!selected);
    m_downicon->setVisible(selected);
    m_downcenter->setVisible(selected);
}

void CFCSelect::onCreate() {
    m_upicon->setTexture(m_fctexture._txdef);
    m_downicon->setTexture(shell::CQApp::texture("xinyuhuang"));
    m_downicon->setColor(m_fctexture.color());
    m_downcenter->setTexture(m_fctexture._txselcenter);
    for (const auto& image : {m_upicon, m_downicon, m_downcenter}) {
        image->setHitAreaExtra(TouchMargin);
        toolkit::CPosUtil::setPos(image, 0, 0, Side, Side);
    }
    showPressed(false);
}

void CFCSelect::onClean() {
    for (const auto& image : {m_upicon, m_downicon, m_downcenter})
        image->clean();
}

void CFCSelect::onTouch(platform::TouchEvent& event) {
    const platform::Touch* touch = event.getTouch(this);
    if (!touch || touch->phase == platform::TouchPhase::Hover)
        return;
    // The end of the touch or a drag takes the pressed look away.
    showPressed(touch->phase != platform::TouchPhase::Ended && !toolkit::isInsideDrag(this));
    if (!toolkit::isTap(event, this))
        return;

    // The palette unselects every swatch when it hears this.
    dispatchEventWith(toolkit::MyEventTypes::UI_CLICK, true);
    // The palette has cleared m_select by now, so this toggle selects the tapped swatch, even one
    // that was selected before. Toggling before the event would let the palette undo it.
    setSelect(!m_select);
}

void CFCSelect::showPressed(bool pressed) {
    setPivotX(pressed ? PressedPivot : 0);
    setPivotY(pressed ? PressedPivot : 0);
    setScale(pressed ? PressedScale : 1);
}

} // namespace heartwords
