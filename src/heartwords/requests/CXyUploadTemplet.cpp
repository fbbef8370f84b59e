/*
 * Packs a card into a multipart form and posts it. On success the wait popup closes first and the
 * callback then gets the reply's content.
 */
#include "heartwords/requests/CXyUploadTemplet.h"

#include "baselib/net/MultiPart_form_data.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace heartwords {

using namespace sockets;

// The three ids go out under other names: bkid as "background", txid as "language" and spid as
// "air_bubble".
void CXyUploadTemplet::send(const QImage& bmdata, const QString& bkid, const QString& spid,
                            const QString& txid, int w, int h, const UploadParameters& param,
                            ContentCallback func) {
    baselib::MultiPart_form_data form;
    form.addField("uid", shell::CGlobalData::g_userinfo->user_ID);
    form.addField("background", bkid);
    form.addField("language", txid);
    form.addField("air_bubble", spid);
    form.addField("width", QString::number(w));
    form.addField("height", QString::number(h));
    // The caller's parameters follow the fixed fields under the names they bring.
    for (const UploadParameter& parameter : param)
        form.addField(parameter.name, parameter.value);
    attachPicture(form, "file", bmdata);

    // The handler owns the callback, because it can run after send() has returned.
    const auto accept = [func = std::move(func)](const Reply& reply) {
        closeWait(WaitSucceeded);
        notify(func, reply.content());
    };
    // Content is not required for success, so the callback must not count on it.
    post(Query::plain(script::HeartWords, "uploaded_user_content").withoutUuid(), form,
         {.needsContent = false, .releasesWait = true, .onSuccess = accept});
}

} // namespace heartwords
