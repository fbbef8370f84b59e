/*
 * Plays the episode in the video dialog and reports it under the course's type only if
 * playEpisode() returns true; a null episode, or one that is not a CVideoData, does nothing.
 */
#include "coursepages/headers/CTopVideo.h"

#include "media/video/CVideoDlg.h"
#include "model/constants/CADVMacro.h"
#include "model/items/CVideoData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKCount.h"

namespace coursepages {

void CTopVideo::doplay() {
    const auto video = std::dynamic_pointer_cast<model::CVideoData>(m_data);
    if (video && media::CVideoDlg::playEpisode(*video))
        shell::CGlobalData::g_skcount->send(model::CADVMacro::TYPEHOME_VIDEO, m_typeid, video->id);
}

} // namespace coursepages
