/*
 * Shows a video's picture with a play mark and starts the video on a steady tap. The constructor
 * just stores the entry, so the first load waits for onInitialize(), where the picture is made;
 * later entries come through setData(), which loads at once if the picture exists.
 */
#include "coursehome/kchome/CVPage.h"

#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "media/video/CVideoDlg.h"
#include "model/adverts/CADVdata.h"
#include "model/constants/CADVMacro.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursehome {

using media::CLDImage;
using toolkit::CPosUtil;

void CVPage::onInitialize() {
    m_picture = add<CLDImage>(Width, Height, 0xFFF3EF, true);

    // A picture stops a unit short of its view; the carousel clips what is too much.
    CPosUtil::setPos(m_picture, 0, 0, Width + 2, Height + 2);

    m_playMark = add<toolkit::MyImageEx>(shell::CQApp::texture("play"));
    m_playMark->setTouchable(false);
    m_playMark->setVisible(false);
    CPosUtil::setPos(m_playMark, 14, Height - 86, 74, 74);

    // The mark stays hidden until the picture reports its image. The listener is added before
    // update() starts the load, so the report cannot be missed.
    m_picture->addEventListener(CLDImage::ExchangeImage, this, [this] { m_playMark->setVisible(true); });
    addEventListener(platform::TouchEvent::Type, this, &CVPage::onTouch);
    update();
}

void CVPage::setData(std::shared_ptr<model::CVDadvdata> entry) {
    m_data = std::move(entry);
    update();
}

void CVPage::update() {
    if (m_picture && m_data)
        m_picture->loadres(m_data->pic, media::CLoadFile::saveName("carousel"));
}

void CVPage::onTouch(platform::TouchEvent& event) {
    if (!m_tap.completes(event, this) || !m_data)
        return;
    // The lambda holds its own reference, so the entry outlives a setData() that replaces it while
    // the player still keeps the callback.
    const auto entry = m_data;
    const auto getplayurl = [entry] { return entry->getplayurl(); };
    // A video counts in the statistics only when playEpisode() returns true.
    if (media::CVideoDlg::playEpisode({entry->id, entry->url, entry->time_long_head, getplayurl}))
        shell::CGlobalData::g_skcount->send(model::CADVMacro::TYPEHOME_VIDEO, "0", entry->id);
}

} // namespace coursehome
