#include "coursepages/pages/PaidPage.h"

#include "baselib/values/UrlBuilder.h"
#include "coursepages/cells/PaidRow.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"

namespace coursepages {

PaidPage::PaidPage(const QString& name, Style style) : CoursePage(name, style) {
    addEventListener(PaidRow::Lock, this, &PaidPage::onLock);
}

void PaidPage::showProduct(const Product& product, Course course) {
    m_product = product;
    setCourse(std::move(course));
}

void PaidPage::dobuy() {
    baselib::UrlBuilder address(shell::CQGlobal::SRV_ROOT() + "html/#/contentDetail?originx=2");
    address.add("uid", shell::CGlobalData::g_userinfo->user_ID)
        .add("cid", m_product.id)
        .add("tid", m_product.typeId);
    bubble("webview", {{"url", address.text()}});
}

// Without a back record the page was opened from a web page, which offers the purchase itself.
void PaidPage::onLock() {
    if (backrecode.isEmpty())
        raiseBack();
    else
        dobuy();
}

} // namespace coursepages
