#pragma once

// The one controller of the web page screen. It links the screen, its frame and the owner of its page, and
// tells from an address which type of page it is and what it is called.

#include "web/frame/CWebData.h"

#include <QRectF>

#include <optional>

namespace web {

class CManagerPage;
class CWebView;
class SSWebView;

class CWBCtrl {
public:
    enum PageType {
        TYPE_ARTICLE = 1,
        TYPE_INTRODUCE,
        TYPE_BUYER,
        TYPE_ALLWEBVIEW,
        TYPE_TITLEANDBAR,
        TYPE_BAR,
        TYPE_TITLE,
        TYPE_ECOMMENT,
        TYPE_ONLYBARFULL
    };

    static CWBCtrl& getinstance();

    static PageType getlayouttype(const QString& url);

    // Lays the frame out for a page, unless that address was the last one routed.
    void updatemode(const QString& url);
    void clearurl() { m_oldurl.clear(); }

    void titleMatch(const QString& url);

    // The load has stalled.
    void webtimeout();

    // The whole stage; nothing before the screen's first show.
    std::optional<QRectF> getinitRect() const;

    // For the root. Both do nothing before the screen's first show.
    void hidePage();
    void passResult(const QString& type, const QString& result = {});

    // Null until the screen's first show.
    SSWebView* parent = nullptr;
    CManagerPage* view = nullptr;
    CWebView* webview = nullptr;

    CWebData data;

private:
    CWBCtrl() = default;

    QString m_oldurl;
};

} // namespace web
