/*
 * Lays a badge over each of the row's two cells and shows it where the cell's episode is locked.
 * Texture and visibility are set on create, from the items the cells already hold, and undone on
 * clean, while each draw puts the badges in place.
 */
#include "coursepages/cells/PaidRow.h"

#include "model/items/CCBaseData.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursepages {

using platform::TouchEvent;

PaidRow::PaidRow(Cells cells) : EpisodeRow(std::move(cells)) {
    for (auto& badge : m_badges) {
        badge = add<toolkit::MyImageEx>();
        // The listener captures a plain pointer, because a shared one would let the badge own
        // itself through its own listener.
        badge->addEventListener(TouchEvent::Type, this, [this, image = badge.get()](TouchEvent& event) {
            if (toolkit::isTap(event, image))
                bubble(Lock);
        });
    }
}

void PaidRow::onCreate() {
    for (const int slot : {TYPE_FIRST, TYPE_SECOND}) {
        // The second cell of an odd last row may hold no item, and its badge then stays hidden.
        const auto& item = getItemKuang(slot)->data();
        m_badges[slot]->setTexture(shell::CQApp::texture("shipinsuo02"));
        m_badges[slot]->setVisible(item && item->isLocked());
    }
    EpisodeRow::onCreate();
}

void PaidRow::onClean() {
    EpisodeRow::onClean();
    for (const auto& badge : m_badges) {
        badge->clean();
        badge->setVisible(false);
    }
}

void PaidRow::draw() {
    EpisodeRow::draw();
    toolkit::CPosUtil::setPos(m_badges[TYPE_FIRST], 144, 65, 50, 50);
    toolkit::CPosUtil::setPos(m_badges[TYPE_SECOND], 449, 65, 50, 50);
}

} // namespace coursepages
