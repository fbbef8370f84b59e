#include "personal/photo/CPhotoBase.h"

#include "baselib/values/Numbers.h"
#include "baselib/values/StoragePath.h"
#include "baselib/values/WebAddress.h"
#include "dialogs/notices/CInfomation.h"
#include "dialogs/photo/CCamera.h"
#include "dialogs/sheets/CPhotomenudlg.h"
#include "media/cache/CMainData.h"
#include "media/pictures/CDownloadManager.h"
#include "media/pictures/CLoadFile.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using namespace platform;
using baselib::toInt;
using dialogs::CCamera;

namespace {

constexpr int LargestTexture = 4096;

int squareSide() {
    return toInt(240 * toolkit::CPosUtil::scalex);
}

QImage withinTextureLimit(const QImage& picture) {
    const int longest = std::max(picture.width(), picture.height());
    if (longest <= LargestTexture)
        return picture;
    const auto scaled = [longest](qint64 side) { return std::max<int>(1, side * LargestTexture / longest); };
    return CCamera::getZoomDraw(picture, scaled(picture.width()), scaled(picture.height()));
}

} // namespace

CPhotoBase::CPhotoBase(ImagePtr photo, QString photoPath)
    : m_Photo(std::move(photo)), m_photoPath(std::move(photoPath)) {}

media::CLoadFile& CPhotoBase::g_loadFile() {
    static media::CLoadFile loader;
    return loader;
}

void CPhotoBase::loadPhoto(const QString& path) {
    if (path.isEmpty() || path == urlpath)
        return;
    urlpath = path;
    media::CLoadFile& loader = g_loadFile();
    loader.removeEventListeners(Event::Complete);
    loader.addEventListener(Event::Complete, this, &CPhotoBase::onLoaded);
    if (baselib::isWebAddress(path))
        loader.loadpic(path, m_photoPath);
    else
        loader.loadfile1(path);
}

void CPhotoBase::onLoaded() {
    g_loadFile().removeEventListenersOf(this);
    const int side = squareSide();
    m_backbm = std::exchange(g_loadFile().bitmapData, {});
    if (m_backbm.size() != QSize(side, side))
        m_backbm = CCamera::getZoomDraw(m_backbm, side, side, {}, false);
    m_Photo->setSource(m_backbm);
}

void CPhotoBase::doMode(const QString& mode, bool bscale) {
    CCamera& camera = CCamera::shared();
    camera.setPhotoSize(QSizeF(squareSide(), squareSide()), guard(this, &CPhotoBase::onCaptured));
    if (mode == dialogs::CPhotomenudlg::Camera)
        camera.doCamera(bscale);
    else if (mode == dialogs::CPhotomenudlg::Album)
        camera.doOpen(bscale);
}

void CPhotoBase::onCaptured(const QImage& picture) {
    if (!m_Photo) {
        dialogs::CInfomation::closeWait(0);
        return;
    }
    // A stored picture that is still loading must not replace the new one.
    g_loadFile().removeEventListenersOf(this);
    m_backbm = withinTextureLimit(picture);
    m_Photo->setSource1(m_backbm);

    media::CMainData::g_downloadManager->reclaim(m_photoPath);
    const auto file = baselib::storagePath(m_photoPath);
    if (!file || !files::write(*file, bitmap::encodeJpeg(picture)))
        trace("Could not write " + m_photoPath);

    originalbd(picture);
    photocomplete();
}

void CPhotoBase::dispose() {
    g_loadFile().removeEventListenersOf(this);
    if (const auto photo = std::exchange(m_Photo, nullptr))
        photo->dispose();
    m_backbm = {};
}

} // namespace personal
