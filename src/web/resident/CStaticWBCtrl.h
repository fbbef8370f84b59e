#pragma once

// The controller of one resident screen. It links the screen, its frame and the owner of its page, and tells
// from the page's address which type of page it is.

#include "web/frame/CWebData.h"

#include <QRectF>

#include <optional>

namespace web {

class CStaticPage;
class CStaticWeb;
class SSStaticWeb;

class CStaticWBCtrl {
public:
    enum Type {
        NoType = -1,
        TYPE_STATIC_HOME,
        TYPE_STATIC_SIGN,
        TYPE_STATIC_BEST,
        TYPE_STATIC_BUYCOURSE,
        TYPE_STATIC_CIRCLE,
        TYPE_STATIC_LIVE,
        TYPE_STATIC_SCORE,
        TYPE_STATIC_FAMILY,
    };

    static Type getlayouttype(const QString& url);

    // Chooses the strategy for a location, unless that location chose the present one.
    void updatemode(const QString& url);

    // Shows the bars of an address's type and keeps the strategy.
    void updatebarstats(const QString& url);

    // The next updatemode() chooses anew, whatever the location.
    void clearurl() { oldurl.clear(); }

    // The whole stage; nothing before the screen's first show.
    std::optional<QRectF> getinitRect() const;

    // All three are null until the screen's first show.
    SSStaticWeb* parent = nullptr;
    CStaticPage* view = nullptr;
    CStaticWeb* webview = nullptr;

    CWebData data;

private:
    QString oldurl;
};

} // namespace web
