/*
 * Unpacks command fields and payment orders and hands them to routing, sharing, payment or the
 * page. The functions keep no state of their own. Fields are read by position, and a missing one
 * becomes empty text.
 */
#include "web/strategies/PageActions.h"

#include "baselib/net/CShareUtil.h"
#include "baselib/values/LooseJson.h"
#include "baselib/values/Numbers.h"
#include "baselib/values/UrlBuilder.h"
#include "model/adverts/CCIdata.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/navigation/CTypeHandle.h"
#include "socket/courses/CSKPayCount.h"
#include "web/bridge/BridgeView.h"
#include "web/bridge/PageCommand.h"

namespace web {

namespace json = baselib::json;
using baselib::CShareUtil;
using shell::CExchageInfo;
using shell::CGlobalData;

// The second field is not used: the type comes from field 0 and its two values from fields 2 and
// 3.
void routeRedirect(platform::DisplayObject& source, const QStringList& fields) {
    const model::CCIdata link{
        .type_id = fields.value(0), .type_f1 = fields.value(2), .type_f2 = fields.value(3)};
    shell::CTypeHandle::doType(source, link.type_id, link);
}

void shareSignIn(const QStringList& fields) {
    const auto title = decodeURI(fields.value(0));
    const auto link = decodeURI(fields.value(1));
    // Both texts must decode; if either fails, nothing is shared.
    if (title && link)
        CShareUtil::instance().dowecircleshare(*link, *title, {});
}

void submitComment(BridgeView& page, const QString& text) {
    // The text becomes UTF-8, then Base64, then percent-encoded, so any script can travel as plain
    // ASCII. "Hi" is "SGk=" after the Base64 step; the last step is there for the "+", "/" and "="
    // that Base64 can contain.
    const QString encoded = baselib::percentEncode(QString::fromLatin1(text.toUtf8().toBase64()));
    page.call("submitComment", [](const QJsonArray&) {}, {encoded});
}

QString paymentTitle(const QJsonObject& order) {
    const QString encoded = json::text(order["layer_title"]);
    // Without a title the default is shown, and a title that cannot be decoded is shown as it
    // came.
    return encoded.isEmpty() ? "需支付" : decodeURI(encoded).value_or(encoded);
}

void payWithWeChat(const QJsonObject& order) {
    // The payment is reported with its order number before the payment itself is started;
    // payWithAlipay keeps the same order.
    CGlobalData::g_skpaycount->send("weixinpay", json::text(order["ordersn"]));
    CExchageInfo::instance().weixinpay(json::text(order["prepayid"]), json::text(order["noncestr"]),
                                       json::text(order["sign"]),
                                       baselib::wrapToUint32(json::number(order["timestamp"])));
}

void payWithAlipay(const QJsonObject& order) {
    CGlobalData::g_skpaycount->send("alipay", json::text(order["ordersn"]));
    CExchageInfo::instance().zfbpay(json::text(order["alipay"]));
}

} // namespace web
