#include "socket/personal/CSKEnterpriseCheck.h"

#include "socket/account/AccountForms.h"
#include "socket/personal/Community.h"

namespace sockets {

void CSKEnterpriseCheck::send(const QString& phone, const QString& enterpriseNumber, ResultCallback callback,
                              const QString& smsCode) {
    Query query(script::Home, "updateCommunityUid");
    query.uid().add("cmp_sid", enterpriseNumber).add("phone", phone).add("true_name", {});
    if (!smsCode.isEmpty())
        query.add("smscode", smsCode);
    submit(query.token().deviceId(), std::move(callback));
}

void CSKEnterpriseCheck::send_modify(const QString& phone, const QString& password, ResultCallback callback,
                                     const QString& smsCode) {
    submit(passwordResetQuery(phone, password, smsCode), std::move(callback));
}

void CSKEnterpriseCheck::submit(const Query& query, ResultCallback callback) {
    const auto accept = [callback](const Reply& reply) {
        takeCommunity(reply);
        notify(callback, 0, reply.text("info"));
    };
    get(query, {.needsContent = false, .onSuccess = accept, .onRefused = reportRefusal(callback)});
}

} // namespace sockets
