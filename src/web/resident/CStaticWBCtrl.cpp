#include "web/resident/CStaticWBCtrl.h"

#include "web/resident/CStaticPage.h"

namespace web {

CStaticWBCtrl::Type CStaticWBCtrl::getlayouttype(const QString& url) {
    static constexpr std::pair<const char*, Type> Routes[] = {
        {"#/home", TYPE_STATIC_HOME},
        {"html/#/needquan", TYPE_STATIC_LIVE},
        {"html/#/courses", TYPE_STATIC_FAMILY},
        {"html/#/needallpoint", TYPE_STATIC_SCORE},
        {"html/#/cinfolist", TYPE_STATIC_SCORE},
        {"html/#/treasure", TYPE_STATIC_SCORE},
        {"daily_signin", TYPE_STATIC_SIGN},
        {"html/#/competitive", TYPE_STATIC_BEST},
        {"html/#/competlist", TYPE_STATIC_BUYCOURSE},
        {"html/#/encyclopedias", TYPE_STATIC_CIRCLE},
    };
    for (const auto& [pattern, type] : Routes) {
        if (url.contains(QLatin1String(pattern)))
            return type;
    }
    return NoType;
}

void CStaticWBCtrl::updatemode(const QString& url) {
    if (!view || url == oldurl)
        return;
    data.mode = getlayouttype(url);
    oldurl = url;
    view->relayout();
}

void CStaticWBCtrl::updatebarstats(const QString& url) {
    if (!view)
        return;
    data.mode = getlayouttype(url);
    view->defaultlayout();
}

std::optional<QRectF> CStaticWBCtrl::getinitRect() const {
    return view ? std::optional(PageFrame::stageRect()) : std::nullopt;
}

} // namespace web
