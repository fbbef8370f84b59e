/*
 * Draws a count on a square or a wide background. setStrNum() decides whether the badge shows and
 * rebuilds it through clean() and create(), which ends in draw(). Texture and shape both depend on
 * whether the text is one character long.
 */
#include "personal/centre/CNumDot.h"

#include "baselib/values/Numbers.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using toolkit::CPosUtil;

CNumDot::CNumDot()
    : m_background(std::make_shared<toolkit::MyImageEx>()), m_label(std::make_shared<toolkit::MyLabelEx>()) {
    // A tap on a badge is meant for the tile beneath it.
    setTouchable(false);
}

void CNumDot::setStrNum(const QString& value) {
    if (baselib::parseInteger(value) < 0)
        return;
    const bool counts = !value.isEmpty() && value != "0";
    setVisible(counts);
    // The stored text is left alone, so strNum() still gives the last count that was shown.
    if (!counts)
        return;
    m_strNum = value;
    clean();
    create();
}

void CNumDot::create() {
    m_background->setTexture(shell::CQApp::texture(isSingleDigit() ? "ts02" : "ts01"));
    m_label->setFormat({.size = 13 * CPosUtil::fontscale, .color = 0xFFFFFF});
    // A text of three or more characters is cut to the largest count that fits: "100" shows as
    // "99", while "42" stays.
    m_label->setText(m_strNum.size() > 2 ? "99" : m_strNum);
    addChild(m_background);
    addChild(m_label);
    draw();
}

void CNumDot::clean() {
    m_background->clean();
    m_label->clean();
    removeChildren();
}

void CNumDot::draw() {
    if (isSingleDigit())
        CPosUtil::setPos(m_background, 0, -6, 27, 27);
    else
        CPosUtil::setPos(m_background, 0, 0, 27, 18);
    CPosUtil::setPos(m_label, 0, -3, 27, 18);
    // The two backgrounds have different middles, so the label's y is taken from the one just
    // placed and replaces the -3 set above. Both have to be placed before this.
    m_label->setY(m_background->bounds().center().y() - m_label->height() / 2);
}

} // namespace personal
