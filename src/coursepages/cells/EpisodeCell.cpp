/*
 * Adds a play mark to the item tile and lets one tap on it raise the event that the picture raises
 * on a double tap. The mark's picture and listener come and go with create and clean; its
 * visibility is set from outside.
 */
#include "coursepages/cells/EpisodeCell.h"

#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursepages {

EpisodeCell::EpisodeCell(const char* cacheKind) : ItemTile(cacheKind), play(add<toolkit::MyImageEx>()) {}

void EpisodeCell::onCreate() {
    play->setTexture(shell::CQApp::texture("playicon01"));
    play->addEventListener(platform::TouchEvent::Type, this, &EpisodeCell::onMarkTouch);
    ItemTile::onCreate();
}

void EpisodeCell::onClean() {
    ItemTile::onClean();
    play->clean();
    play->removeEventListenersOf(this);
}

void EpisodeCell::draw() {
    ItemTile::draw();
    toolkit::CPosUtil::setPos(play, 116, 62, 57, 57);
}

void EpisodeCell::onMarkTouch(platform::TouchEvent& event) {
    // raise() reads the item's id, so a cell without an item must stop here.
    if (m_data && toolkit::isTap(event, play.get()))
        raise(toolkit::MyEventTypes::DOUBLE_CLICK);
}

} // namespace coursepages
