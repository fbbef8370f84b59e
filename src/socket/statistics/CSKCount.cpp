#include "socket/statistics/CSKCount.h"

#include "model/user/CAchieveData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void takeActiveness(const Reply& reply) {
    CGlobalData::g_achievedata->activeness = reply.text("activeness");
    CGlobalData::updateachieveness();
}

} // namespace

void CSKCount::send(const QString& columnId, const QString& typeId, const QString& itemId) {
    Query query(script::Index, "stats");
    query.uid().add("column_id", columnId).add("type_id", typeId).add("item_id", itemId).token();
    get(query, {.onSuccess = takeActiveness});
}

QString CSKCount::docheckid(const QString& columnId) {
    static constexpr std::pair<const char*, const char*> ShareColumns[] = {
        {TYPE_ITEMFNKC, TYPE_ITEMSHAREFNKC},
        {TYPE_ITEMSBKC, TYPE_ITEMSHARESBKC},
        {TYPE_ITEMMVKC, TYPE_ITEMSHAREMVKC},
        {TYPE_ITEMMMKC, TYPE_ITEMSHAREMMKC},
    };
    for (const auto& [column, shareColumn] : ShareColumns) {
        if (columnId == column)
            return shareColumn;
    }
    return columnId;
}

} // namespace sockets
