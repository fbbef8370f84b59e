/*
 * Draws two icons on the same spot, of which setstate() shows one, and turns touches into a
 * bubbling event. The constructor makes the children and fixes the icon size; create() fills in
 * textures and text when the button joins the stage, and clean() releases them when it leaves.
 * Texture names and caption are kept as strings, so the button can be built again after each
 * clean().
 */
#include "coursehome/common/CPNButton.h"

#include "model/constants/CFMacro.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using platform::TouchPhase;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr double PressedScale = 0.9;
constexpr double PressedPivot = -5;
constexpr int CaptionSize = 18;
constexpr quint32 CaptionColor = 0xAAAAAA;

} // namespace

// The class declares m_upTexture before m_up, so the name is already stored when the texture is
// looked up here.
CPNButton::CPNButton(QString upTexture, QString downTexture, QString caption, int width, int height)
    : m_upTexture(std::move(upTexture)), m_downTexture(std::move(downTexture)), m_text(std::move(caption)),
      m_up(add<toolkit::MyImageEx>(CQApp::texture(m_upTexture))), m_down(add<toolkit::MyImageEx>()),
      m_caption(add<toolkit::MyLabelEx>(0, 0, QString(), model::CFMacro::TEXTFROMAT_24_1())) {
    // The up icon has its texture from the start because its width and height are read here for a
    // negative size.
    m_iconSize = QSizeF(width < 0 ? m_up->width() : width, height < 0 ? m_up->height() : height);
    m_caption->setFontSize(CPosUtil::getfontsize(CaptionSize));
    m_caption->setColor(CaptionColor);
    m_caption->setHorizontalAlign(platform::Align::Start);

    addEventListener(platform::Event::AddedToStage, this, &CPNButton::create);
    addEventListener(platform::Event::RemovedFromStage, this, &CPNButton::clean);
    addEventListener(platform::TouchEvent::Type, this, &CPNButton::onTouch);
}

void CPNButton::setstate(bool on) {
    m_up->setVisible(on);
    m_down->setVisible(!on);
}

// Flips each icon by itself, so the two swap looks only if they were in opposite states before, as
// setstate() leaves them.
void CPNButton::setExstate() {
    m_up->setVisible(!m_up->visible());
    m_down->setVisible(!m_down->visible());
}

void CPNButton::create() {
    m_up->setTexture(CQApp::texture(m_upTexture));
    m_down->setTexture(CQApp::texture(m_downTexture));
    for (const auto& icon : {m_up, m_down})
        CPosUtil::setPos(icon, 0, 0, m_iconSize.width(), m_iconSize.height());
    m_caption->setText(m_text);
    m_caption->setHitAreaExtra(20);
    CPosUtil::setPos(m_caption, 46, -2, 106, 31);
}

void CPNButton::clean() {
    m_up->clean();
    m_down->clean();
    m_caption->clean();
}

void CPNButton::onTouch(platform::TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::Began)) {
        showPressed(true);
    } else if (const auto* touch = event.getTouch(this, TouchPhase::Ended)) {
        // A cancelled touch ends here too: the button springs back, but no event bubbles.
        showPressed(false);
        if (!touch->cancelled)
            bubble(toolkit::MyEventTypes::SELECTED_CHANGED);
    }
}

void CPNButton::showPressed(bool pressed) {
    if (!m_feedback)
        return;
    // Scale and pivot change together and both return to their resting values, 1 and 0, on
    // release.
    setScale(pressed ? PressedScale : 1);
    setPivotX(pressed ? PressedPivot : 0);
    setPivotY(pressed ? PressedPivot : 0);
}

} // namespace coursehome
