/*
 * Keeps a two-state icon and its count wholly in the display objects: the visible icon is the
 * state and the label's text is the count. A finished tap only raises an event; the owner answers
 * it by calling setExstate() or does something else with it.
 */
#include "web/bars/CEPNButton.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"
#include "model/constants/CFMacro.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace web {

using platform::TouchPhase;
using toolkit::CPosUtil;

CEPNButton::CEPNButton(const QString& upTexture, const QString& downTexture, const QString& name) {
    setName(name);
    // Both icons get the same place, one over the other, so setstate() must leave just one of them
    // visible.
    const auto addIcon = [this](const QString& texture) {
        auto icon = add<toolkit::MyImageEx>(shell::CQApp::texture(texture));
        CPosUtil::setPos(icon, -5, -3, 42, 42);
        icon->setHitAreaExtra(20);
        return icon;
    };
    m_up = addIcon(upTexture);
    m_down = addIcon(downTexture);
    m_count = add<toolkit::MyLabelEx>(71, 30, QString(), countFormat());
    CPosUtil::setPos(m_count, 46, 5, 71, 30);
    addEventListener(platform::TouchEvent::Type, this, &CEPNButton::onTouch);
    create();
}

platform::TextFormat CEPNButton::countFormat() {
    // The size is in base units: at a fontscale of 1.5 the 18 becomes 27. CounterBar uses the same
    // format for its plain count.
    platform::TextFormat format = model::CFMacro::TEXTFORMAT_21_1();
    format.size = 18 * CPosUtil::fontscale;
    format.color = 0x595757;
    format.horizontalAlign = platform::Align::Start;
    return format;
}

QString CEPNButton::value() const {
    return m_count->text();
}

void CEPNButton::setValue(const QString& count) {
    m_count->setText(count);
}

void CEPNButton::setstate(bool unselected) {
    m_up->setVisible(unselected);
    m_down->setVisible(!unselected);
}

void CEPNButton::setExstate() {
    // The old state is read before setstate() flips it. An unselected "12" becomes a selected
    // "13", and a second call brings back "12".
    const bool selecting = m_up->visible();
    setValue(baselib::numberText(static_cast<double>(baselib::parseInteger(value())) + (selecting ? 1 : -1)));
    setstate(!selecting);
}

void CEPNButton::create() {
    setValue({});
    setstate(true);
}

void CEPNButton::onTouch(platform::TouchEvent& event) {
    if (event.getTouch(this, TouchPhase::Began))
        showPressed(true);
    if (const auto* touch = event.getTouch(this, TouchPhase::Ended)) {
        showPressed(false);
        // A cancelled touch, or one on a button without a count, only ends the pressed look.
        if (!touch->cancelled && !value().isEmpty())
            bubble(toolkit::MyEventTypes::SELECTED_CHANGED);
    }
}

void CEPNButton::showPressed(bool pressed) {
    setScale(pressed ? 0.9 : 1);
    setPivotX(pressed ? -5 : 0);
    setPivotY(pivotX());
}

} // namespace web
