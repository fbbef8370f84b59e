/*
 * Asks the page to play by bubbling a click, provided there is an episode, and counts shares under
 * a fixed column instead of the album's own.
 */
#include "coursepages/headers/CTopSound.h"

#include "socket/statistics/CSKCount.h"
#include "toolkit/events/MyEventTypes.h"

namespace coursepages {

void CTopSound::doplay() {
    if (m_data)
        bubble(toolkit::MyEventTypes::UI_CLICK);
}

QString CTopSound::shareColumn() const {
    return sockets::CSKCount::TYPE_ITEMSHAREMMKC;
}

} // namespace coursepages
