/*
 * Lays out an icon, a title and a button in fixed places, and passes the button's trigger on as an
 * event unless a drag is going on. The constructor stores the texture and texts, create() puts
 * them into the controls, and clean() empties these while the stored values stay for the next
 * create().
 */
#include "coursehome/kchome/CLabelMore.h"

#include "model/constants/CFMacro.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursehome {

using model::CFMacro;
using toolkit::CPosUtil;
using toolkit::MyButtonEx;

CLabelMore::CLabelMore(platform::TexturePtr icon, QString title, QString buttonText)
    : m_iconTexture(std::move(icon)), m_titleText(std::move(title)), m_buttonText(std::move(buttonText)),
      m_icon(add<toolkit::MyImageEx>()), m_title(add<toolkit::MyLabelEx>()), m_button(add<MyButtonEx>()) {
    // This is a copy of the preset, so the changes below stay with this title.
    auto format = CFMacro::TEXTFORMAT_28_2();
    format.horizontalAlign = platform::Align::Start;
    format.color = 0x595757;
    format.bold = true;
    m_title->setFormat(format);
}

void CLabelMore::create() {
    m_icon->setTexture(m_iconTexture);
    m_title->setText(m_titleText);

    auto format = CFMacro::TEXTFORMAT_21_2();
    format.horizontalAlign = platform::Align::Center;
    m_button->setUpState(nullptr);
    m_button->setText(m_buttonText);
    m_button->setTextFormat(format);
    m_button->addEventListener(MyButtonEx::Triggered, this, &CLabelMore::onTriggered);
    draw();
}

void CLabelMore::clean() {
    m_icon->clean();
    m_title->clean();
    m_button->clean();
    // Undoes the registration in create(), so that the two can alternate.
    m_button->removeEventListener(MyButtonEx::Triggered, this, &CLabelMore::onTriggered);
}

void CLabelMore::draw() {
    CPosUtil::setPos(m_icon, 24, 6, 7, 28);
    // Without an icon the title moves from 42 to 24, where the icon would have started.
    CPosUtil::setPos(m_title, m_iconTexture ? 42 : 24, 0, 500, 38);
    CPosUtil::setPos(m_button, 470, 0, 150, 40);
}

// The button moves with the content, so a drag that starts on it also ends on it.
void CLabelMore::onTriggered() {
    if (!toolkit::isInsideDrag(this))
        dispatchEventWith(More);
}

} // namespace coursehome
