#include "personal/photo/CEnterpriseIconUtil.h"

#include "baselib/values/Numbers.h"
#include "dialogs/photo/CCamera.h"
#include "media/pictures/CLoadFile.h"
#include "toolkit/controls/MyImageEx.h"

namespace personal {

CEnterpriseIconUtil::CEnterpriseIconUtil() : m_ld(std::make_shared<media::CLoadFile>()) {
    m_ld->addEventListener(platform::Event::Complete, this, &CEnterpriseIconUtil::onLoaded);
}

void CEnterpriseIconUtil::loadfile(const QString& url) {
    if (m_ld)
        m_ld->loadpic(url, "images/enterprise.png");
}

void CEnterpriseIconUtil::onLoaded() {
    if (!m_imgold)
        return;
    const QImage picture =
        dialogs::CCamera::getZoomDraw(std::exchange(m_ld->bitmapData, {}), baselib::toInt(m_imgold->width()),
                                      baselib::toInt(m_imgold->height()), {}, false);
    if (!picture.isNull())
        m_imgold->setSource(picture);
}

void CEnterpriseIconUtil::clean() {
    m_imgold = nullptr;
    if (const auto loader = std::exchange(m_ld, nullptr))
        loader->removeEventListenersOf(this);
}

} // namespace personal
