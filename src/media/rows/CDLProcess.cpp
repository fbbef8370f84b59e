/*
 * Shows a download's progress as one frame of a ring animation on top of a shade. Both images live
 * in a single shared overlay that active() adds to the calling instance, so having children means
 * holding the overlay.
 */
#include "media/rows/CDLProcess.h"

#include "media/rows/CDLItemKuang.h"
#include "platform/display/FrameAnimation.h"
#include "platform/kit/AssetStore.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/placement/CPosUtil.h"

namespace media {
namespace {

struct Overlay {
    Overlay()
        : ring(std::make_shared<platform::FrameAnimation>(shell::CQApp::THEME->getTextures("dload"))),
          shade(std::make_shared<platform::Image>(shell::CQApp::texture("videomask"))) {
        toolkit::CPosUtil::setPos(ring, 104, 49, 82, 82);
        toolkit::CPosUtil::setPos(shade, 0, 0, CDLItemKuang::PictureWidth, CDLItemKuang::PictureHeight);
    }

    std::shared_ptr<platform::FrameAnimation> ring;
    std::shared_ptr<platform::Image> shade;
};

// Built on first use and not at program start, because its constructor needs the theme's textures.
const Overlay& overlay() {
    static const Overlay shared;
    return shared;
}

} // namespace

void CDLProcess::active(const QString& id) {
    // The id is replaced even if the overlay is already here, since deactive() ignores any id but
    // the latest.
    m_currentid = id;
    if (isParent())
        return;
    addChild(overlay().shade);
    addChild(overlay().ring);
}

void CDLProcess::deactive(const QString& id) {
    if (id != m_currentid)
        return;
    m_currentid.clear();
    removeChildren();
}

void CDLProcess::gotoframe(double fraction) {
    // Scaled to the last index: with 21 frames, 0.5 gives frame 10 and 1 gives frame 20.
    if (fraction >= 0 && fraction <= 1)
        overlay().ring->setCurrentFrame(static_cast<int>(fraction * (overlay().ring->numFrames() - 1)));
}

} // namespace media
