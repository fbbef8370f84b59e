/*
 * Lays a black quad over the root, then hands the play list to the native player through
 * CExchageInfo; closing hides the player and detaches the quad. The two methods share only a weak
 * pointer, so play() reuses a quad that something still holds and makes a new one otherwise.
 */
#include "media/video/CWebViewVideo.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/root/CMain.h"

namespace media {

CWebViewVideo& CWebViewVideo::instance() {
    static CWebViewVideo video;
    return video;
}

void CWebViewVideo::play(const QString& list) {
    if (auto* root = shell::CMain::instance()) {
        auto backdrop = m_backdrop.lock();
        if (!backdrop) {
            backdrop = std::make_shared<platform::Quad>(1, 1, 0x000000);
            backdrop->setName("videoBackdrop");
            m_backdrop = backdrop;
        }
        // Measured on every play, because a reused backdrop may still have the size of an earlier
        // stage.
        const QRectF area = platform::Stage::current().boundsIn(root);
        backdrop->setSize(area.width(), area.height());
        root->addChild(backdrop);
    }
    // Outside the check for a root, so the player starts even when there is nothing to lay the
    // backdrop on.
    shell::CExchageInfo::instance().videofunc(list);
}

bool CWebViewVideo::closeVideo() {
    shell::CExchageInfo::instance().videohidefunc();
    if (const auto backdrop = m_backdrop.lock())
        backdrop->removeFromParent();
    return true;
}

} // namespace media
