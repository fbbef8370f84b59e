/*
 * Keeps two stacked holders of one size. A new picture goes into the back one, and a timer then
 * sends the front one to the bottom and exchanges the two pointers. The default picture skips this
 * and goes straight into the front holder.
 */
#include "personal/achieve/CBabyPhotoImage.h"

#include "media/pictures/CLDImage.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"

namespace personal {

namespace {

constexpr int SwapDelay = 500;

} // namespace

CBabyPhotoImage::CBabyPhotoImage()
    : m_back(add<media::CLDImage>(Side, Side)), m_front(add<media::CLDImage>(Side, Side)) {}

void CBabyPhotoImage::update() {
    const auto& babies = shell::CGlobalData::g_userinfo->ababy;
    if (!babies.empty() && !babies.front().photo.isEmpty()) {
        nextHolder().loadfile(babies.front().photo, true);
        return;
    }
    // A swap still pending would bring the back holder's older picture over the default one.
    m_swapping.stop();
    m_front->loadTexture(shell::CQApp::texture("babytx01"));
    m_front->setSize(Side, Side);
}

void CBabyPhotoImage::setSource(const QImage& picture) {
    nextHolder().loadclass(picture);
}

media::CLDImage& CBabyPhotoImage::nextHolder() {
    // The back holder still has a picture waiting to show. With loads at 0 and 200 ms, the first
    // picture comes forward at 200 ms and the second at 700 ms.
    if (m_swapping.running())
        swap();
    m_swapping.start(SwapDelay, [this] { swap(); });
    m_back->setSize(Side, Side);
    return *m_back;
}

void CBabyPhotoImage::swap() {
    setChildIndex(m_front.get(), 0);
    std::swap(m_front, m_back);
}

void CBabyPhotoImage::clean() {
    m_swapping.stop();
    m_back->clean();
    m_front->clean();
}

void CBabyPhotoImage::dispose() {
    // The callback holds a bare this, so it must not fire after disposal.
    m_swapping.stop();
    Container::dispose();
}

} // namespace personal
