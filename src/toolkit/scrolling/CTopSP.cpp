/*
 * Lays a button picture and a counter picture over each other and shows one of them, the counter
 * together with its two labels. The number setters only store text; onUpdate() copies it to the
 * labels and places them anew. A touch that ends on the button goes out as a bubbling event, so a
 * parent can do the scrolling.
 */
#include "toolkit/scrolling/CTopSP.h"

#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace toolkit {

using model::CFMacro;
using model::CMacro;
using platform::TouchEvent;
using shell::CQApp;

namespace {

constexpr int Side = 86;
constexpr int LabelWidth = 45;
constexpr int LabelHeight = 25;

// The labels are right-aligned, so a long number moves right to stay near the middle.
void placeLabel(MyLabelEx& label, int y) {
    // "99" is placed at 10, "100" at 17.
    CPosUtil::setPos(&label, label.text().size() >= 3 ? 17 : 10, y, LabelWidth, LabelHeight);
}

} // namespace

CTopSP::CTopSP()
    : m_Top(add<MyImageEx>(nullptr, true)), m_TopLine(add<MyImageEx>(nullptr, true)),
      m_currentNum(add<MyLabelEx>(LabelWidth, LabelHeight, "", CFMacro::TEXTFORMAT_21_1())),
      m_totalNum(add<MyLabelEx>(LabelWidth, LabelHeight, "", CFMacro::TEXTFORMAT_21_1())) {
    for (const auto& label : {m_currentNum, m_totalNum})
        label->setWordWrap(false);
    // Neither picture shows until create() has given them textures and chosen the mode.
    m_Top->setVisible(false);
    m_TopLine->setVisible(false);
    m_Top->addEventListener(TouchEvent::Type, this, [this](TouchEvent& event) {
        if (event.getTouch(m_Top.get(), platform::TouchPhase::Ended))
            dispatchEventWith(ToTop, true);
    });
}

void CTopSP::create() {
    m_Top->setTexture(CQApp::texture(CMacro::BABYUI_ICON_TOP));
    m_TopLine->setTexture(CQApp::texture(CMacro::BABYUI_ICON_TOP_NUM));
    setmode(false);
    onUpdate();
}

// Only the pictures are cleaned; the labels keep their text, and create() sets the textures again.
void CTopSP::clean() {
    m_Top->clean();
    m_TopLine->clean();
}

void CTopSP::draw() {
    CPosUtil::setPos(m_Top, 0, 0, Side, Side);
    CPosUtil::setPos(m_TopLine, 0, 0, Side, Side);
    placeLabel(*m_currentNum, 16);
    placeLabel(*m_totalNum, 50);
}

void CTopSP::setmode(bool bmove) {
    // A screen switches to the counter when a drag begins and back in its endDrag(), so the button
    // is hidden while the content moves.
    m_Top->setVisible(!bmove);
    m_TopLine->setVisible(bmove);
    m_currentNum->setVisible(bmove);
    m_totalNum->setVisible(bmove);
}

void CTopSP::onUpdate() {
    m_currentNum->setText(m_ncurrentNum);
    m_totalNum->setText(m_ntotalNum);
    // Placing comes after the texts are set, because a label's x depends on the length of its
    // text.
    draw();
}

} // namespace toolkit
