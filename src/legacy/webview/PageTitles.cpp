/*
 * Finds a page's title and back target by looking for known fragments in its address, row by row.
 */
#include "legacy/webview/PageTitles.h"

namespace legacy {

namespace {

// The first match wins, so a longer key must stand above a shorter one that it contains:
// "product_detail" above "detail", "active_my" above "active". Below "active", an address with
// "active_my" would get that row's title and lose its "personal" target.
constexpr PageTitle Titles[] = {
    {"vip", "云豚乐园VIP"},
    {"course_info", "课程介绍", "duzedokecheng"},
    {"order.php", "我的订单"},
    {"recommend_list.php", "热门推荐"},
    {"recommend_detail", "推荐详情"},
    {"cart.php", "云豚商城"},
    {"coupon.php", "我的优惠券"},
    {"shipping_address.php", "收货地址"},
    {"product_detail", "亲子悦读套装详情", "duzedokecheng"},
    {"notice_detail.html", "消息详情"},
    {"notice", "我的消息", "personal"},
    {"fav", "我的收藏", "personal"},
    {"active_my", "我的活动", "personal"},
    {"active_vote", "话题详情"},
    {"active_j", "活动详情"},
    {"active_pk", "话题详情"},
    {"monthly_detail", "成长手册"},
    {"detail", "推荐详情"},
    {"monthly", "成长手册"},
    {"about.html", "关于云豚乐园", "setting"},
    {"wechat_share.html", "官方微信公众号", "setting"},
    {"my_change", "我的兑换", "personal"},
    {"daily_signin", "签到有奖", "ybkc"},
    {"wxhb.html", "微信红包", "back"},
    {"passport", "星座宝宝", "back"},
    {"active", "线下活动"},
    {"info_list", "云豚商城"},
    {"points_earn", "我的积分", "personal"},
};

} // namespace

const PageTitle* findPageTitle(const QString& url) {
    for (const PageTitle& row : Titles) {
        if (url.contains(row.key))
            return &row;
    }
    return nullptr;
}

} // namespace legacy
