/*
 * Builds three page addresses as finished text. The orders address is put together from the server
 * root, while the other two start from a signed page and add a uuid.
 */
#include "personal/common/Pages.h"

#include "baselib/net/CSecret.h"
#include "baselib/values/UrlBuilder.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/navigation/CMapHandle.h"

namespace personal {

using baselib::UrlBuilder;
using shell::CMapHandle;

QString ordersPage() {
    // The user record must exist before this call, as it is dereferenced at once.
    const QString& user = shell::CGlobalData::g_userinfo->user_ID;
    return UrlBuilder(shell::CQGlobal::SRV_ROOT() + "order.php?flag=order_list")
        .add("uid", user)
        .add("slide", "total")
        .addBare(baselib::CSecret::getbackparamforKVZ(user))
        .text();
}

QString pointsPage() {
    return UrlBuilder(CMapHandle::signedPage("html/points_earn.html?uid=")).addUuid().text();
}

QString enterprisePage() {
    return UrlBuilder(CMapHandle::signedPage("html/#/quan?uid=")).addUuid().text();
}

} // namespace personal
