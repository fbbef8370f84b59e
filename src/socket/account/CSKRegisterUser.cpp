/*
 * Posts the picture as a multipart form to edit_icon. The user id travels in the form, while the
 * type that tells a user's picture from a baby's goes into the query.
 */
#include "socket/account/CSKRegisterUser.h"

#include "baselib/net/MultiPart_form_data.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/frame/Handling.h"

namespace sockets {

using shell::CGlobalData;

void CSKRegisterUser::send(const QImage& picture, TextCallback callback, const QString& type) {
    baselib::MultiPart_form_data form;
    form.addField("uid", CGlobalData::g_userinfo->user_ID);
    attachPicture(form, "user_icon", picture);

    const auto accept = [callback = std::move(callback)](const Reply& reply) {
        // Here the popup closes before the callback runs, the reverse of CSKRegisterBaby1.
        closeWait(WaitSucceeded);
        notify(callback, reply.text("prompt"));
    };
    post(Query::plain(script::UserCenter, "edit_icon").add("type", type).withoutUuid(), form,
         {.timed = false, .setsUserType = true, .releasesWait = true, .onSuccess = accept});
}

} // namespace sockets
