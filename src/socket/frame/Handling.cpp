/*
 * Holds the reactions that requests plug into their handling: alerts and toasts with the server's
 * message, the wait popup, the user type and the attached picture. The refusal variants have the
 * signature of onRefused, so a request can name them directly, without a lambda.
 */
#include "socket/frame/Handling.h"

#include "baselib/net/MultiPart_form_data.h"
#include "dialogs/notices/CInfomation.h"
#include "dialogs/notices/CToast.h"
#include "model/user/CUserInfo.h"
#include "platform/display/Bitmap.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/root/CMain.h"

namespace sockets {

using shell::CGlobalData;

namespace {

constexpr int UploadQuality = 80;

} // namespace

void takeUserType(const Reply& reply) {
    using model::CUserInfo;
    CGlobalData::setUserType(reply.flag("is_status") ? CUserInfo::USERTYPE_CUSTOME
                                                     : CUserInfo::USERTYPE_TOURIST);
}

void closeWait(int code) {
    dialogs::CInfomation::closeWait(code);
}

void alertLinkFailure(const QString& text) {
    shell::CExchageInfo::instance().alert("链接失败", text, "确定");
}

void alertRefusal(const Reply& reply) {
    alertLinkFailure(reply.message());
}

void toast(const QString& text) {
    shell::CMain* root = shell::CMain::instance();
    // Without a root there is nothing to show the toast on, so the text is dropped.
    if (root && !text.isEmpty())
        dialogs::CToast::show(root, text);
}

void toastRefusal(const Reply& reply) {
    toast(reply.message());
}

void attachPicture(baselib::MultiPart_form_data& form, const QString& field, const QImage& picture) {
    // The file name depends on the user alone, so two pictures in one form differ only by their
    // field.
    if (!picture.isNull())
        form.addFile_octet_stream(field, CGlobalData::g_userinfo->user_ID + ".jpg",
                                  platform::bitmap::encodeJpeg(picture, UploadQuality));
}

} // namespace sockets
