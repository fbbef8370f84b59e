/*
 * Draws a tab as a label with an underline and a dot, and turns taps on an invisible area into
 * SELECTED_CHANGED events. With a record from setData() the event carries the record's id and the
 * tab leaves its selection alone; without one, the tab toggles itself unless a listener objects.
 * Leaving the stage cleans the tab, so it needs another create() when it returns.
 */
#include "coursehome/topbars/CPageTopBtn.h"

#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursehome {

using model::CMacro;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr QRectF UnderlineGrid{20, 2, 11, 1};
constexpr double SelectedSize = 28;
constexpr double UnselectedSize = 26;

} // namespace

CPageTopBtn::CPageTopBtn(QString iconName, QString label)
    : m_iconName(std::move(iconName)), m_builtInLabel(std::move(label)),
      m_underline(add<toolkit::MyImageEx>()), m_label(add<toolkit::MyLabelEx>(0, 0, m_builtInLabel)),
      m_dot(add<toolkit::MyImageEx>()), m_touchArea(add<platform::Quad>(1, 1)) {
    // The label is wider than the tab's pitch, and would take its neighbour's taps.
    m_label->setTouchable(false);
    m_underline->setTouchable(false);
    m_dot->setTouchable(false);
    m_dot->setVisible(false);
    // The area is made transparent rather than invisible, as it has to go on receiving touches.
    m_touchArea->setAlpha(0);
    m_touchArea->addEventListener(platform::TouchEvent::Type, this, &CPageTopBtn::onTouch);
    addEventListener(platform::Event::RemovedFromStage, this, &CPageTopBtn::clean);
    // Comes last, because it formats the label and draws, for which the parts must exist.
    setBselect(false);
}

void CPageTopBtn::setBselect(bool selected) {
    m_bselect = selected;
    m_underline->setVisible(selected);

    auto format = model::CFMacro::TEXTFROMAT_24_1();
    format.color = 0xFFFFFF;
    format.size = (selected ? SelectedSize : UnselectedSize) * CPosUtil::scalex;
    format.bold = !selected;
    m_label->setFormat(format);
    draw();
}

void CPageTopBtn::setData(const model::CBtnData& record) {
    m_data = record;
    m_label->setText(record.name);
}

void CPageTopBtn::setNew(bool marked) {
    m_dot->setVisible(marked);
}

void CPageTopBtn::create() {
    clean();
    // A record's name takes precedence over the built-in label, also when the tab is built again.
    m_label->setText(m_data ? m_data->name : m_builtInLabel);
    m_dot->setTexture(CQApp::texture(CMacro::BABYUI_ICON_UPDATENEW));
    m_underline->setTexture(CQApp::texture(CMacro::BABYUI_DL_DEFUALTPROGRESSWHITE));
    m_underline->setScale9Grid(UnderlineGrid);
    draw();
}

void CPageTopBtn::clean() {
    m_label->clean();
    m_dot->clean();
    m_underline->clean();
}

void CPageTopBtn::draw() {
    // The built-in label decides, even when a record's name is shown. Both underlines are centred
    // under the label: 45 + 50 / 2 and 35 + 70 / 2 give 70, as does -5 + 150 / 2.
    const bool twoCharacters = m_builtInLabel.size() == 2;
    CPosUtil::setPos(m_underline, twoCharacters ? 45 : 35, 47, twoCharacters ? 50 : 70, 5);
    CPosUtil::setPos(m_label, -5, 0, 150, 37);
    CPosUtil::setPos(m_dot, twoCharacters ? 100 : 112, 0, 12, 12);
    CPosUtil::setPos(m_touchArea, -3, -25, 117, 65);
}

void CPageTopBtn::onTouch(platform::TouchEvent& event) {
    if (!m_benable || !toolkit::isTap(event, m_touchArea.get()))
        return;

    if (m_data) {
        bubble(toolkit::MyEventTypes::SELECTED_CHANGED, {{"id", m_data->type_id}});
    } else {
        // The event is a local object so that its field can be read after the dispatch. A listener
        // that has already set the selection puts "cancel" to true; the toggle would otherwise
        // turn a tab just selected off again.
        platform::Event tap(toolkit::MyEventTypes::SELECTED_CHANGED, true, QVariantMap{{"cancel", false}});
        dispatchEvent(tap);
        if (!tap.field("cancel").toBool())
            setBselect(!m_bselect);
    }
    // A tap clears the dot in both cases, even if the toggle was cancelled.
    setNew(false);
}

} // namespace coursehome
