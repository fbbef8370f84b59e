#include "web/screen/CWBCtrl.h"

#include "model/home/CHomeData.h"
#include "shell/hubs/CGlobalData.h"
#include "web/bridge/Addresses.h"
#include "web/screen/CManagerPage.h"
#include "web/screen/CWebView.h"

namespace web {

namespace {

using PageType = CWBCtrl::PageType;

// The address is in lower case.
std::optional<PageType> builtInType(const QString& url) {
    if (url.contains("html/#/infodetail"))
        return PageType::TYPE_ARTICLE;
    if (containsAny(url, {"html/#/commdetail?", "html/#/ncommdetail?"}))
        return PageType::TYPE_ECOMMENT;
    if (containsAny(url,
                    {"html/#/playgame?", "html/#/wait?", "html/#/cardlist?", "html/#/cardmaster?",
                     "html/#/cardinfo?", "html/#/attention?", "html/#/transition?", "html/#/comminfo?",
                     "html/#/ownreplyme?", "html/#/ownpublish?", "html/#/ownlikeme?", "html/#/ownreply?",
                     "html/#/ownqreplyme?", "html/#/ownqpublish?", "html/#/ownqlikeme?", "html/#/ownqreply?",
                     "html/#/daily_signin?", "html/#/ownheartlan?", "html/#/quan?"}))
        return PageType::TYPE_ALLWEBVIEW;
    if (containsAny(url, {"html/#/allpoint", "html/#/brand", "html/#/allusedpoint", "html/#/servicelist?"}))
        return PageType::TYPE_BAR;
    if (containsAny(url, {"html/#/cinfolist", "html/#/needallpoint?", "html/#/activitylist",
                          "html/#/substance?", "html/#/hklist"}))
        return PageType::TYPE_ONLYBARFULL;
    if (containsAny(url, {"html/#/activitydetail", "html/#/contentdetail", "html/#/contentorder",
                          "html/#/hzlist", "cart.php", "html/points_earn.html", "order.php?flag=order_list",
                          "html/#/contentplay?", "activityorder"}))
        return PageType::TYPE_ALLWEBVIEW;
    if (url.contains("html/loading.html"))
        return PageType::TYPE_BUYER;
    if (containsAny(url, {"html/#/ticket", "html/#/competitive", "coupon.php"}))
        return PageType::TYPE_TITLE;
    return {};
}

PageType typeByServerRules(const QString& url) {
    const auto& rules = shell::CGlobalData::g_homedata;
    const bool hidesTitle = rules->checkapptitlehide(url);
    if (!rules->checkbarhide(url))
        return hidesTitle ? PageType::TYPE_BAR : PageType::TYPE_TITLEANDBAR;
    if (hidesTitle)
        return url.contains("goods.php?flag=goods_detail") ? PageType::TYPE_BUYER : PageType::TYPE_ALLWEBVIEW;
    return rules->checkcommentbarhide(url) ? PageType::TYPE_INTRODUCE : PageType::TYPE_ARTICLE;
}

struct TitleRow {
    const char* pattern;
    const char* title;
};

// The first pattern that occurs decides.
constexpr TitleRow Titles[] = {
    {"order.php", "我的订单"},
    {"cart.php", "购物车"},
    {"coupon.php", "我的优惠券"},
    {"shipping_address.php", "收货地址"},
    {"notice_detail.html", "消息详情"},
    {"notice", "我的消息"},
    {"fav", "我的收藏"},
    {"active_my", "我的活动"},
    {"active_vote", "话题详情"},
    {"active_j", "活动详情"},
    {"active_pk", "话题详情"},
    {"monthly_detail", "成长手册"},
    {"detail", ""},
    {"monthly", "成长手册"},
    {"about.html", "关于云豚乐园"},
    {"wechat_share.html", "官方微信公众号"},
    {"my_change", "我的兑换"},
    {"daily_signin", "签到有奖"},
    {"wxhb.html", "微信红包"},
    {"passport", "星座宝宝"},
    {"active", "线下活动"},
    {"info_list", "云豚商城"},
    {"points_earn", "我的积分"},
    {"competitive", "精品视听"},
    {"ticket", "我的票券"},
};

} // namespace

CWBCtrl& CWBCtrl::getinstance() {
    static auto& controller = *new CWBCtrl;
    return controller;
}

PageType CWBCtrl::getlayouttype(const QString& url) {
    const auto type = builtInType(url.toLower());
    return type ? *type : typeByServerRules(url);
}

void CWBCtrl::updatemode(const QString& url) {
    if (!view || url == m_oldurl)
        return;
    data.mode = getlayouttype(url);
    m_oldurl = url;
    titleMatch(url);
    view->relayout();
}

void CWBCtrl::titleMatch(const QString& url) {
    const auto row = std::find_if(std::begin(Titles), std::end(Titles),
                                  [&](const TitleRow& title) { return url.contains(title.pattern); });
    data.title = row == std::end(Titles) ? "积分商城" : row->title;
}

void CWBCtrl::webtimeout() {
    if (!view)
        return;
    webview->setBwork(false);
    view->showrefresh();
}

std::optional<QRectF> CWBCtrl::getinitRect() const {
    return view ? std::optional(PageFrame::stageRect()) : std::nullopt;
}

void CWBCtrl::hidePage() {
    if (webview)
        webview->hide();
}

void CWBCtrl::passResult(const QString& type, const QString& result) {
    if (const auto strategy = view ? view->getoperate() : nullptr)
        strategy->doBackResult(type, result);
}

} // namespace web
