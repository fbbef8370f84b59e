#include "web/lyrics/CWebViewCtrl.h"

#include "shell/hubs/CLog.h"
#include "shell/hubs/CQGlobal.h"
#include "web/bridge/Addresses.h"
#include "web/bridge/PageBridge.h"

namespace web {

CWebViewCtrl::CWebViewCtrl() : m_imgwebview(add<toolkit::MyImageEx>()) {
    m_imgwebview->setName("lyricPicture");
    dropPicture();
    addEventListener(platform::Event::RemovedFromStage, this, [this] {
        dropPicture();
        webview.cleanwebview();
    });
}

void CWebViewCtrl::setUrl(const QString& url) {
    shell::CLog::instance().logObject("web::CWebViewCtrl", "setUrl:" + url);
    dropPicture();
    webview.setUrl(takesTags(url) ? url + "&os=" + shell::CQGlobal::OS_NAME : url);
}

void CWebViewCtrl::hide() {
    webview.hide();
}

void CWebViewCtrl::showmenu() {
    webview.doBitmap(0, platform::guard(this, &CWebViewCtrl::showPicture));
}

void CWebViewCtrl::clearmenu() {
    dropPicture();
    webview.cleanBitmap();
}

void CWebViewCtrl::showHistory() {
    if (const auto& page = webview.getcurrent(); page && page->isHistoryBackEnabled())
        page->historyBack();
}

void CWebViewCtrl::showPicture(const QImage& picture) {
    const QRectF page = CWView::pageRect();
    const QRectF place(globalToLocal(page.topLeft()), globalToLocal(page.bottomRight()));
    m_imgwebview->setTexture(platform::Texture::fromImage(picture));
    m_imgwebview->setPosition(place.x(), place.y());
    m_imgwebview->setSize(place.width(), place.height());
    m_imgwebview->setVisible(true);
    webview.doBitampShow();
}

void CWebViewCtrl::dropPicture() {
    m_imgwebview->clean();
    m_imgwebview->setVisible(false);
}

} // namespace web
