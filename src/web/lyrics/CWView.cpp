#include "web/lyrics/CWView.h"

#include "baselib/tween/CTweenUtil.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bridge/PageBridge.h"

#include <QUrl>

namespace web {

using platform::Event;
using shell::CQGlobal;
using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double PageTop = 290;
constexpr double PageHeight = 470;

constexpr int Patience = 3000;

} // namespace

QRectF CWView::pageRect() {
    const double scale = CPosUtil::mainscale * CPosUtil::viewscalex;
    return {0, (PageTop + CQGlobal::SYSTEM_BAR) * scale, CQGlobal::UI_WIDTH * scale, PageHeight * scale};
}

void CWView::init() {
    if (current)
        return;
    current = std::make_shared<PageBridge>();
    current->setVisible(false);
    platform::Stage::current().overlay().addChild(current);
    current->setViewPort(pageRect());
    current->nativeView().addEventListener(Event::Complete, this, &CWView::onFinish);
    g_webview = current.get();
}

void CWView::setUrl(const QString& url) {
    init();
    current->stop();
    current->loadURL(url);
    current->setVisible(false);
    m_patience.start(Patience, [this] { onFinish(); });
}

void CWView::onFinish() {
    m_patience.stop();
    if (current && parent.stage() && !m_covered)
        current->setVisible(true);
}

void CWView::doBitmap(int delay, std::function<void(const QImage&)> callback) {
    m_callback = std::move(callback);
    baselib::CTweenUtil::callLater(this, &CWView::takeSnapshot, delay);
}

void CWView::takeSnapshot() {
    if (!current)
        return;
    current->bitmapData = {};
    current->addEventListener(PageBridgeEvent::ON_GET_SNAPSHOT, this,
                              [this] { platform::callOnce(m_callback, current->bitmapData); });
    current->getSnapShot();
}

void CWView::doBitampShow() {
    m_covered = true;
    if (current)
        current->setVisible(false);
}

void CWView::cleanBitmap() {
    m_covered = false;
    m_callback = nullptr;
    if (current)
        current->setVisible(true);
}

void CWView::cleanwebview() {
    if (!current)
        return;
    current->nativeView().removeEventListenersOf(this);
    current->loadURL(
        QUrl::fromLocalFile(platform::Runtime::current().storagePath() + "/html/test.html").toString());
}

void CWView::hide() {
    m_patience.stop();
    if (const auto view = std::exchange(current, nullptr)) {
        g_webview = nullptr;
        view->removeFromParent();
        view->dispose();
    }
}

} // namespace web
