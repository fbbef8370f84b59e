/*
 * Lays two tabs side by side and marks the selected one by its colour and an underline. A tap
 * first reaches the listener on the tab, which moves the index unless edit mode is on. The event
 * then bubbles on, so whoever listens to the navigator already finds the new index.
 */
#include "media/lists/CDLNavigator.h"

#include "media/lists/CDLButton.h"
#include "platform/display/Quad.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {

using toolkit::CPosUtil;

namespace {

constexpr int TabWidth = 320;

} // namespace

CDLNavigator::CDLNavigator() {
    CPosUtil::setPos(add<platform::Quad>(1, 1, 0xFFFFFF), 0, 0, 2 * TabWidth, Height);
    CPosUtil::setPos(add<platform::Quad>(1, 1, 0xEEEEEE), 0, Height - 2, 2 * TabWidth, 2);
    m_underline = add<platform::Quad>(1, 1, 0xFE817F);
    for (const int index : {VideoTab, AudioTab}) {
        m_tabs[index] = add<CDLButton>(index == VideoTab ? "视频" : "音频");
        CPosUtil::setPos(m_tabs[index], 131 + TabWidth * index, 16);
        m_tabs[index]->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this, [this, index] {
            if (!editmode)
                setNindex(index);
        });
    }
    setNindex(VideoTab);
}

void CDLNavigator::setNindex(int index) {
    // Whatever is not AudioTab counts as VideoTab, which keeps m_index a valid index into m_tabs.
    m_index = index == AudioTab ? AudioTab : VideoTab;
    for (const int tab : {VideoTab, AudioTab})
        m_tabs[tab]->setState(tab == m_index);
    // The line starts at 0 for the first tab and at 321 for the second.
    CPosUtil::setPos(m_underline, (TabWidth + 1) * m_index, Height - 4, TabWidth, 4);
}

} // namespace media
