#include "platform/services/DesktopLauncher.h"

#include "platform/services/Sheet.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool DesktopLauncher::canOpen(const QString& url) const {
    const QString scheme = QUrl(url).scheme();
    return scheme == "http" || scheme == "https" ||
           (m_simulated && (scheme == "weixin" || scheme == "alipayqr" || scheme == "tel"));
}

void DesktopLauncher::open(const QString& url) {
    const QUrl address(url);
    if (m_simulated && address.scheme() == "tel") {
        Sheet::simulation("拨打电话", "将拨打电话 " + address.path(QUrl::FullyDecoded), "不会真的拨出电话",
                          {"知道了"}, {});
        return;
    }
    QDesktopServices::openUrl(address);
}

} // namespace platform
