#include "coursehome/tiles/CSDItemKuang.h"

#include "media/player/SSAudioPlayer.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/constants/CADVMacro.h"
#include "model/home/CKCHomeData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKCount.h"

namespace coursehome {

using shell::CGlobalData;

namespace {

// Other screens show tracks that the home does not recommend; those play from their own album.
model::SoundGroupPtr playListFor(const QString& id) {
    const auto& recommended = CGlobalData::g_kchome->recommendsd;
    const auto album = recommended->searchid(id) ? nullptr : CGlobalData::g_kcmmdtdata->searchGSDbyid(id);
    return album ? album : recommended;
}

} // namespace

void CSDItemKuang::onPlay() {
    const QString id = m_data->id;
    CGlobalData::g_skcount->send(model::CADVMacro::TYPEHOME_SOUND, "0", id);
    media::SSAudioPlayer::startAlbum(playListFor(id), id);
}

} // namespace coursehome
