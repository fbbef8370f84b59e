// Points, coupons, cards, payments, shares and adverts.

#include "standin/Demo.h"
#include "standin/api/Actions.h"
#include "standin/api/Records.h"

namespace standin {

namespace {

constexpr int boxPoints = 20;
constexpr int sharePoints = 5;
// Credited to the stored value, which is kept apart from the points that boxes and shares earn and
// coupons cost.
constexpr int cardValue = 200;

QJsonValue pointsTotal(Call& call) {
    const Account& account = call.account();
    QJsonObject orders;
    // Each status is both the value searched for in the order records and the key in the reply. A
    // status without orders is still sent, as zero.
    for (const char* status : {"waitPay", "waitSend", "waitReceive", "waitComment"})
        orders[status] = text(call.countRecords("orders", {{"uid", account.uid}, {"status", status}}));
    return call.withStatus(merged(badgeFields(call, account), {{"count_notice", flag(account.registered)},
                                                               {"count_fav", text(account.favourites.size())},
                                                               {"points_total", text(account.points)},
                                                               {"coupon_num", text(account.coupons.size())},
                                                               {"order_num", orders}}));
}

QJsonValue openingAdverts(Call& call) {
    return QJsonObject{{"adslists", QJsonArray{advertRecord(call, call.catalogue.opening)}}};
}

QJsonValue listCoupons(Call& call) {
    QJsonArray coupons;
    for (const Coupon& coupon : call.catalogue.coupons) {
        coupons << QJsonObject{{"id", coupon.id},
                               {"title", coupon.title},
                               {"thumb_path_file", call.url(coupon.picture)},
                               {"link_url", call.signedPage("coupon.php?id=" + coupon.id)},
                               {"user_points", text(coupon.points)},
                               {"all_amount", text(coupon.stock)},
                               {"info", coupon.about}};
    }
    return call.withStatus({{"coupons", coupons}});
}

QJsonValue exchangeCoupon(Call& call) {
    Account& account = call.account();
    // An empty id asks for the newcomer's reward, which is the first coupon.
    const QString id = call.parameter("coupon_id");
    // The catalogue must hold at least one coupon, as the first is taken before any check.
    const Coupon* reward = &call.catalogue.coupons.first();
    const Coupon* coupon = id.isEmpty() ? reward : findById(call.catalogue.coupons, id);
    require(coupon, "优惠券不存在");
    // Compares addresses, not ids, which works because both pointers refer to the same catalogue
    // list. The first coupon thus counts as the newcomer's reward even when it is requested by its
    // own id, and it is given only while the account still has that reward.
    require(coupon != reward || account.hasNewcomerReward, "您已经领取过新人红包啦");
    // The last check before the first change, so a refused exchange leaves the account as it was.
    // With 30 points a coupon for 20 leaves 10, while one for 40 is refused. The newcomer's reward
    // costs its points too.
    require(account.points >= coupon->points, "积分不足");
    account.points -= coupon->points;
    account.coupons << coupon->id;
    if (coupon == reward)
        account.hasNewcomerReward = false;
    return call.withStatus();
}

QJsonValue redeemCard(Call& call) {
    const QString number = call.parameter("card_id");
    require(number == demo::cardNumber && call.parameter("card_pwd") == demo::cardPassword, "卡号或密码错误");
    // Used cards are kept in the common state, not in the account, so a card redeemed by one user
    // is spent for the others as well.
    require(!call.state.redeemedCards.contains(number), "该卡已被使用");
    call.state.redeemedCards << number;
    call.account().storedValue += cardValue;
    return merged(enterpriseFields(call, call.account()),
                  {{"info", "绑定成功，已充值" + text(cardValue) + "点"}});
}

// Only notes the day on which the box was seen. claimBox looks at a different member, so closing
// the box does not use up the day's points.
QJsonValue closeBox(Call& call) {
    call.account().boxSeenOn = today();
    return QJsonObject();
}

// Gives the box's points once a day. A second claim on the same day is answered with false as an
// ordinary result, not with a refusal. Storing today's date is what blocks the repeat.
QJsonValue claimBox(Call& call) {
    Account& account = call.account();
    if (account.boxClaimedOn == today())
        return false;
    account.boxClaimedOn = today();
    account.points += boxPoints;
    return true;
}

// Only records the notice; neither points nor stored value change here.
QJsonValue notePayment(Call& call) {
    call.state.addRecord("payments", {{"uid", call.account().uid},
                                      {"type", call.parameter("type")},
                                      {"ordersn", call.parameter("ordersn")}});
    return QJsonObject();
}

// First half of a share: the id of the new record goes to the client as "id206", and completeShare
// expects it back under the same name.
QJsonValue startShare(Call& call) {
    const QString id =
        call.state.addRecord("shares", {{"uid", call.account().uid}, {"item_id", call.parameter("item_id")}});
    return call.withStatus({{"id206", id}});
}

QJsonValue completeShare(Call& call) {
    Account& account = call.account();
    // Points need a registered account and a share record with the given id. Otherwise the reply
    // is still a success, but with an empty prompt and no points.
    const bool rewarded =
        account.registered && !call.state.findRecord("shares", call.parameter("id206")).isEmpty();
    if (rewarded)
        account.points += sharePoints;
    return call.withStatus({{"prompt", rewarded ? "分享成功，积分+" + text(sharePoints) : QString()}});
}

constexpr Action actions[] = {
    {"api.php", "points_total", pointsTotal},        {"api.php", "openning_ads", openingAdverts},
    {"api.php", "get_coupons", listCoupons},         {"api.php", "coupon_exchange", exchangeCoupon},
    {"api.php", "init_pay_notify_log", notePayment}, {"home.php", "check_point", redeemCard},
    {"index.php", "closeBoxPrompt", closeBox},       {"index.php", "earnPointPrompt", claimBox},
    {"course.php", "share_send_record", startShare}, {"course.php", "update_share_status", completeShare},
};

} // namespace

Actions rewardActions() {
    return actions;
}

} // namespace standin
