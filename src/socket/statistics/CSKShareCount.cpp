#include "socket/statistics/CSKShareCount.h"

#include "socket/frame/Handling.h"
#include "socket/statistics/PendingShare.h"

namespace sockets {
namespace {

void keepRecordId(const Reply& reply) {
    shell::CQApp::id206 = baselib::json::text(reply.value("id206"), NoPendingShare);
}

} // namespace

void CSKShareCount::send(const QString& columnId, const QString& typeId, const QString& itemId) {
    Query query(script::Course, "share_send_record");
    query.uid().add("column_id", columnId).add("type_id", typeId).add("item_id", itemId).token().deviceId();
    get(query, {.setsUserType = true,
                .sendTrace = QStringList{columnId, typeId, itemId}.join(','),
                .onSuccess = keepRecordId,
                .onRefused = [](const Reply&) { dropPendingShare(); },
                .onFailed = dropPendingShare});
}

} // namespace sockets
