#include "socket/personal/CSKEnterpriseUpload.h"

#include "baselib/net/MultiPart_form_data.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

void CSKEnterpriseUpload::send(const QImage& picture, const QString& title, TextCallback callback,
                               const QString& date, const QString& name, bool outside) {
    baselib::MultiPart_form_data form;
    form.addField("uid", CGlobalData::g_userinfo->user_ID);
    form.addField("title", title);
    form.addField("outside", outside ? "1" : "0");
    attachPicture(form, "file", picture);

    const auto accept = [callback = std::move(callback)](const Reply& reply) {
        closeWait(WaitSucceeded);
        notify(callback, baselib::json::text(reply.content()));
    };
    Query query(script::UserCenter, "uploadUserImage");
    query.uid().add("name", name).add("date", date).token().deviceId().withoutUuid();
    post(query, form, {.needsContent = false, .timed = false, .releasesWait = true, .onSuccess = accept});
}

} // namespace sockets
