/*
 * Shows the user's picture in a single square holder, filled from the stored path, from a given
 * image or with a default texture.
 */
#include "personal/centre/CPhotoImage.h"

#include "media/pictures/CLDImage.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"

namespace personal {

CPhotoImage::CPhotoImage() : m_view(add<media::CLDImage>(Side, Side)) {
    m_view->setSize(Side, Side);
}

void CPhotoImage::update() {
    // The path is read from the user model at each call, so a changed one needs only another
    // update().
    const QString& path = shell::CGlobalData::g_userinfo->user_pic;
    if (path.isEmpty())
        m_view->loadTexture(shell::CQApp::texture("grtx01"));
    else
        m_view->loadfile(path);
}

void CPhotoImage::setSource(const QImage& picture) {
    m_view->reset();
    m_view->loadclass(picture);
}

void CPhotoImage::clean() {
    m_view->clean();
}

} // namespace personal
