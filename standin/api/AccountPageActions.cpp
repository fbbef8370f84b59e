// The pages about the user: points, the daily sign-in, coupons and heart-words cards.

#include "standin/api/Actions.h"
#include "standin/api/PageActions.h"
#include "standin/api/Records.h"

#include <QDate>

namespace standin {

namespace {

constexpr int signInPoints = 10;

bool signedInOn(const Call& call, const QDate& day) {
    return call.countRecords("signins", {{"uid", call.account().uid}, {"date", day.toString(Qt::ISODate)}}) >
           0;
}

// A run of days lasts until a whole day is missed.
int daysInARow(const Call& call) {
    const QDate now = QDate::currentDate();
    int days = signedInOn(call, now) ? 1 : 0;
    for (QDate day = now.addDays(-1); signedInOn(call, day); day = day.addDays(-1))
        ++days;
    return days;
}

QJsonValue profile(Call& call) {
    const Account& account = call.account();
    QJsonArray coupons;
    for (const Coupon& coupon : call.catalogue.coupons) {
        const bool spent = coupon.points == 0 && !account.hasNewcomerReward;
        coupons << merged(
            entryRecord(coupon),
            {{"points", coupon.points}, {"owned", account.coupons.count(coupon.id)}, {"offered", !spent}});
    }
    return QJsonObject{{"registered", account.registered},
                       {"weChat", !account.weChatName.isEmpty()},
                       {"points", account.points},
                       {"storedValue", account.storedValue},
                       {"boxClaimed", account.boxClaimedOn == today()},
                       {"signedIn", signedInOn(call, QDate::currentDate())},
                       {"daysInARow", daysInARow(call)},
                       {"signInPoints", signInPoints},
                       {"coupons", coupons}};
}

QJsonValue signIn(Call& call) {
    require(!signedInOn(call, QDate::currentDate()), "今天已经签到过啦");
    call.state.addRecord("signins", {{"uid", call.account().uid}, {"date", today()}});
    call.account().points += signInPoints;
    return signInPoints;
}

QJsonValue cards(Call& call) {
    QJsonArray list;
    for (const QJsonObject& card : call.records("cards", {{"uid", call.account().uid}})) {
        const CardElement* sentence = findById(call.catalogue.sentences, card["language"].toString());
        list.prepend(QJsonObject{{"id", card["id"]},
                                 {"picture", card["picture"]},
                                 {"title", sentence ? sentence->title : QString()}});
    }
    return list;
}

constexpr PageAction actions[] = {
    {"profile", profile},
    {"cards", cards},
    {"sign_in", signIn, "POST"},
    {"open_box", [](Call& call) { return actionNamed("index.php", "earnPointPrompt").run(call); }, "POST"},
    {"take_coupon", [](Call& call) { return actionNamed("api.php", "coupon_exchange").run(call); }, "POST"},
};

} // namespace

PageActions accountPageActions() {
    return actions;
}

} // namespace standin
