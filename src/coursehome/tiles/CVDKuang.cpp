/*
 * Plays the video of the tapped tile, and reports it to the statistics only if the player says
 * that it took the episode.
 */
#include "coursehome/tiles/CVDKuang.h"

#include "media/video/CVideoDlg.h"
#include "model/constants/CADVMacro.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/events/MyEventTypes.h"

namespace coursehome {

CVDKuang::CVDKuang() {
    addEventListener(toolkit::MyEventTypes::ITEM_SELECTED, this, &CVDKuang::onSelected);
}

void CVDKuang::onSelected(platform::Event& event) {
    // A target other than the first tile counts as the second. The item is null where a tile has
    // none.
    const auto video = m_items[event.target() == m_tiles[0].get() ? 0 : 1];
    if (video && media::CVideoDlg::playEpisode(*video))
        shell::CGlobalData::g_skcount->send(model::CADVMacro::TYPEHOME_VIDEO, "", video->id);
}

} // namespace coursehome
