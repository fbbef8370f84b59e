/*
 * Requests one article's current values and writes them into the home and circle data. Each lookup
 * by id hands back what it found, and the main window then refreshes the matching rows.
 */
#include "socket/articles/CSKarticle.h"

#include "model/parenting/CHParentData.h"
#include "model/parenting/CYEHTData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

namespace {

void updateArticle(const Reply& reply) {
    const QJsonValue info = reply.value("article_info");
    // Without an article object nothing changes, not even the user type, which is taken by hand
    // below this check.
    if (!info.isObject())
        return;
    takeUserType(reply);

    const QString id = Record(info).text("id");
    // No screen shows the recent replies, so there is no row to refresh for them.
    CGlobalData::g_hparentdata->updatevalue_fb(id, info);
    const auto day = CGlobalData::g_hparentdata->updatevalue(id, info);
    const auto topic = CGlobalData::g_yehtdata->updatevalue(id, info);

    // The data is already updated at this point, so a missing main window costs just the refresh.
    shell::CMain* root = shell::CMain::instance();
    if (!root)
        return;
    // An article may appear in the day list, in the circle, in both or in neither, so the two are
    // refreshed separately.
    if (day)
        root->updatevalue(day);
    if (topic)
        root->updatevalue1(topic);
}

} // namespace

void CSKarticle::send(const QString& articleId) {
    get(Query(script::Parenting, "update_article_param").uid().add("item_id", articleId).token().deviceId(),
        {.logLine = SendComplete, .onSuccess = updateArticle});
}

} // namespace sockets
