#include "dialogs/photo/CCamera.h"

#include "baselib/values/Numbers.h"
#include "dialogs/notices/CInfomation.h"
#include "dialogs/photo/CPhotoModifyDlg_big.h"
#include "platform/clock/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/services/NativeServices.h"

namespace dialogs {

using namespace platform;

CCamera& CCamera::shared() {
    static CCamera camera;
    return camera;
}

void CCamera::setPhotoSize(const QSizeF& size, Callback callback) {
    m_size = size;
    m_callback = std::move(callback);
}

void CCamera::doCamera(bool bscale) {
    m_bscale = bscale;
    Clock::later(this, [this] {
        CInfomation::closeWait(0);
        NativeServices::current().camera->pick(guard(this, &CCamera::onPicked));
    });
}

void CCamera::doOpen(bool bscale) {
    m_bscale = bscale;
    NativeServices::current().gallery->pick(guard(this, &CCamera::onPicked));
}

void CCamera::onPicked(const PickedPicture& picked) {
    if (picked.outcome != PickedPicture::Outcome::Picked || picked.image.isNull())
        CInfomation::closeWait(0);
    else if (m_bscale)
        crop(picked.image);
    else
        deliver(picked.image);
}

void CCamera::crop(const QImage& picture) {
    constexpr int Side = CPhotoModifyDlg_big::WindowSide;
    const auto popup = std::make_shared<CPhotoModifyDlg_big>();

    // A popup is still alive while its handler runs.
    popup->doModal(true, guard(this, [this, closed = popup.get()](const QImage& photo) {
                       if (!photo.isNull())
                           deliver(closed->getPhoto(photo, baselib::toInt(m_size.width()),
                                                    baselib::toInt(m_size.height())));
                   }));
    popup->setPhoto(getZoomDraw(picture, Side, Side, {}, false));
}

void CCamera::deliver(const QImage& picture) const {
    if (const Callback callback = m_callback)
        callback(picture);
}

QImage CCamera::getZoomDraw(const QImage& target, int tarW, int tarH, const std::optional<QRect>& cliprect,
                            bool full) {
    QImage zoomed(tarW, tarH, QImage::Format_RGB32);
    zoomed.fill(Qt::black);
    if (target.isNull() || zoomed.isNull())
        return zoomed;

    const QSizeF size =
        QSizeF(target.size()).scaled(tarW, tarH, full ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    const double scale = size.width() / target.width();
    const QRectF whole({(tarW - size.width()) / 2, (tarH - size.height()) / 2}, size);

    // Only the part that shows is scaled: covering with a long strip would otherwise make a huge picture.
    const QRect place = (whole & QRectF(cliprect.value_or(zoomed.rect()) & zoomed.rect())).toRect();
    if (place.isEmpty())
        return zoomed;
    const QRectF source((place.topLeft() - whole.topLeft()) / scale, QSizeF(place.size()) / scale);
    bitmap::draw(zoomed, place, target.copy(source.toAlignedRect() & target.rect()).scaled(place.size()));
    return zoomed;
}

} // namespace dialogs
