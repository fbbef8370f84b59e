/*
 * Shows up to two period labels and underlines the chosen one. onCreate() reads the periods afresh
 * and picks the last; a tap goes through setnindex() and is then announced. m_shown bounds each
 * loop over the labels in use, so hidden labels can't be tapped or restyled.
 */
#include "legacy/achieve/CDateTab.h"

#include "model/constants/CFMacro.h"
#include "model/user/CAchieveData.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

using model::CFMacro;
using toolkit::CPosUtil;

namespace {

constexpr double LabelWidth = 200;

// A single label sits at 228; two sit at 80 and 389.
double labelX(int label, int shown) {
    return shown == 1 ? 228 : label == 0 ? 80 : 389;
}

} // namespace

void CDateTab::onInitialize() {
    addQuad(*this, White, {0, 0, FullWidth, 67});
    m_underline = addQuad(*this, 0xFE817F, {});
    for (LabelPtr& label : m_labels) {
        label = addLabel(*this, {0, 0, LabelWidth, 40}, CFMacro::TEXTFORMAT_25());
        label->setAutoScale(true);
        label->setVisible(false);
    }
    addEventListener(platform::TouchEvent::Type, this, &CDateTab::onTouch);
}

void CDateTab::onCreate() {
    const QStringList& periods = shell::CGlobalData::g_achievedata->m_artx;
    // Three periods give 0, not the first two.
    m_shown = periods.size() <= std::ssize(m_labels) ? static_cast<int>(periods.size()) : 0;
    for (int i = 0; i < m_shown; ++i) {
        m_labels[i]->setText(periods[i]);
        m_labels[i]->setVisible(true);
        CPosUtil::setPos(m_labels[i], labelX(i, m_shown), 18);
    }
    m_underline->setVisible(m_shown > 0);
    // Replaces an index set earlier, and raises no event, so the owner has to show the matching
    // period itself.
    if (m_shown > 0)
        setnindex(m_shown - 1);
    // Must follow setnindex(), which draws the thicker line. Both end at the strip's lower edge:
    // 60 + 7 = 62 + 5 = 67.
    if (m_shown == 1)
        underline(0, 62, 5);
}

void CDateTab::onClean() {
    m_shown = 0;
    for (const LabelPtr& label : m_labels) {
        label->clean();
        label->setVisible(false);
    }
}

void CDateTab::setnindex(int index) {
    m_nindex = index;
    for (int i = 0; i < m_shown; ++i)
        m_labels[i]->setFormat(i == index ? CFMacro::TEXTFORMAT_30_12() : CFMacro::TEXTFORMAT_25());
    underline(index, 60, 7);
}

void CDateTab::underline(int label, double y, double height) {
    CPosUtil::setPos(m_underline, labelX(label, m_shown) - 10, y, LabelWidth + 15, height);
}

void CDateTab::onTouch(platform::TouchEvent& event) {
    for (int i = 0; i < m_shown; ++i) {
        if (toolkit::isTap(event, m_labels[i].get())) {
            // Comes before the event, because the listening screen reads nindex() and not the
            // index sent along.
            setnindex(i);
            dispatchEventWith(toolkit::MyEventTypes::SELECTED_CHANGED, true, i);
        }
    }
}

} // namespace legacy
