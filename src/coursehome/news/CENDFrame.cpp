/*
 * Shows a line of dots and a caption at the end of the feed, setting both texts each time it is
 * created.
 */
#include "coursehome/news/CENDFrame.h"

#include "model/constants/CFMacro.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using model::CFMacro;
using toolkit::CPosUtil;
using toolkit::MyLabelEx;

CENDFrame::CENDFrame()
    : m_dots(add<MyLabelEx>(0, 0, QString(), CFMacro::TEXTFORMAT_30_11())),
      m_caption(add<MyLabelEx>(0, 0, QString(), CFMacro::TEXTFORMAT_30_11())) {}

void CENDFrame::onCreate() {
    m_dots->setText("......");
    m_caption->setText("我是有底线的");
    m_caption->setHitAreaExtra(35);
    draw();
}

void CENDFrame::onClean() {
    m_dots->clean();
    m_caption->clean();
}

void CENDFrame::draw() {
    // The dots begin 20 units above the frame's own top. The caption ends at 75, which leaves 35
    // of Height as margin.
    CPosUtil::setPos(m_dots, 237, -20, 166, 35);
    CPosUtil::setPos(m_caption, 226, 35, 188, 40);
}

} // namespace coursehome
