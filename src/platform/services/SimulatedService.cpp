/*
 * Plays the part of outside services by asking the user on a sheet and reporting one of two
 * prepared answers as a Status event. call() picks the question by service and, for WeChat, by the
 * action in the JSON text; ask() shows it. With simulation off, call() does nothing. Only the push
 * answer is kept, in a file under the storage path.
 */
#include "platform/services/SimulatedService.h"

#include "platform/runtime/Files.h"
#include "platform/services/Sheet.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

QString jsonText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

void SimulatedService::call(const QString& function, const QStringList& arguments) {
    if (!m_simulated)
        return;
    switch (m_kind) {
    case Kind::WeChat: handleWeChatMessage(arguments.value(0)); break;
    case Kind::Weibo:
        ask("微博登录", "允许使用微博账号登录吗？",
            {"success", jsonText({{"uid", "simulated-weibo-user"},
                                  {"token", "simulated-weibo-token"},
                                  {"refresh_token", "simulated-weibo-refresh"}})},
            {"failure", {}});
        break;
    case Kind::Alipay:
        ask("支付宝支付", "确认支付这笔订单吗？", {"result", "resultStatus=9000,memo=,result="},
            {"result", "resultStatus=6001,memo=,result="});
        break;
    case Kind::Push:
        if (function == "RegisterPushFunction")
            registerForPush();
        break;
    }
}

// Text that is not valid JSON gives an empty object, whose action matches nothing, so no question
// is asked. Both payment answers carry the code "pay_ok"; the level tells them apart, "0" for
// consent and "-2" for refusal.
void SimulatedService::handleWeChatMessage(const QString& json) {
    const QJsonObject message = QJsonDocument::fromJson(json.toUtf8()).object();
    const QString action = message["action"].toString();
    if (action == "登陆")
        ask("微信登录", "允许使用微信账号登录吗？",
            {"denglu_ok", jsonText({{"code", "simulated-wechat-code"}})}, {"denglu_cancel", {}});
    else if (action == "支付")
        ask("微信支付", "确认支付这笔订单吗？", {"pay_ok", "0"}, {"pay_ok", "-2"});
    else if (action == "分享")
        ask(message["pengyouquan"].toBool() ? "分享到朋友圈" : "分享给微信好友", message["title"].toString(),
            {"share_ok", {}}, {"share_cancel", {}});
}

// A phone asks for this permission once and remembers the answer.
void SimulatedService::registerForPush() {
    const QString answerFile = Runtime::current().storagePath() + "/simulated-push-permission";
    if (const auto answer = files::read(answerFile)) {
        report(*answer, *answer == "TOKEN_SUCCESS" ? "simulated-push-token" : "refused");
        return;
    }
    // Listening starts before the question, so the answer is written when report() raises it. A
    // later registration finds the file and reports its code without a sheet.
    addEventListener(Status, this, [answerFile](Event& event) {
        files::write(answerFile, event.field("code").toByteArray());
    });
    ask("消息推送", "允许接收通知吗？", {"TOKEN_SUCCESS", "simulated-push-token"}, {"TOKEN_FAIL", "refused"});
}

// For push, m_asked lets one sheet through per object; the other services ask on each call.
void SimulatedService::ask(const QString& title, const QString& question, const Report& approved,
                           const Report& refused) {
    // Push registration is asked for twice on a first run.
    if (m_kind == Kind::Push && std::exchange(m_asked, true))
        return;
    Sheet::simulation(title, question, "不会联系真实的服务", {"取消", "同意"},
                      guard(this, [this, approved, refused](int button) {
                          // Button 1 is "同意"; button 0 and Escape both refuse.
                          const Report& chosen = button == 1 ? approved : refused;
                          report(chosen.code, chosen.level);
                      }));
}

} // namespace platform
