/*
 * Screens are switched by id through the navigator, and the web page is the special case: it is
 * shown first and then given an address or told to bring back its history. The back rules differ
 * in what they follow, either the navigator's record of the previous screen or the back id that
 * the active screen itself carries.
 */
#include "shell/navigation/CMapHandle.h"

#include "baselib/net/CSecret.h"
#include "baselib/values/UrlBuilder.h"
#include "media/video/CVideoDlg.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/navigation/Destinations.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

namespace shell {

namespace {

constexpr const char* WebPage = "webview";

} // namespace

void CMapHandle::show(const QString& id) const {
    _nav.showScreen(id);
}

platform::Control* CMapHandle::find(const QString& id) const {
    // This is a bare pointer that does not keep the screen alive, so callers should use it at once
    // and not store it.
    return _nav.getScreen(id).get();
}

toolkit::CMControl7* CMapHandle::activeScreen() const {
    return screen(_nav.activeScreenID());
}

void CMapHandle::openPage(const QString& url, const QString& backRecord) const {
    // The screen builds the frame that takes the address when it is first shown.
    show(WebPage);
    // The address is handed over only if the switch really made the page the active screen.
    if (_nav.activeScreenID() == WebPage)
        screen<WebPageDestination>(WebPage)->setUrl(url, backRecord);
}

// The id is percent-encoded for the address, while the signature is made from the plain id. For
// the user "a b", a path ending in "uid=" goes on with "a%20b" and then the signature.
QString CMapHandle::signedPage(const QString& path) {
    const QString& user = CGlobalData::g_userinfo->user_ID;
    return CQGlobal::SRV_ROOT() + path + baselib::percentEncode(user) +
           baselib::CSecret::getbackparamforKVZ(user);
}

void CMapHandle::reloadLastPage() const {
    if (auto* page = screen<WebPageDestination>(WebPage))
        page->showHistory();
}

void CMapHandle::onpreactiveback() const {
    // Copied before the switch, which moves the navigator's record, because the id is needed again
    // afterwards.
    const QString previous = _nav.preactiveid();
    show(previous);
    if (previous == WebPage)
        reloadLastPage();
}

void CMapHandle::backToTarget() const {
    if (const auto* active = activeScreen())
        show(QString(active->backid()));
}

void CMapHandle::purchaseBack() const {
    const auto* active = activeScreen();
    // A purchase screen whose back id is the web page returns to that page with its history; from
    // other screens this is a plain step to the previous one.
    if (active && active->backid() == WebPage) {
        _nav.showScreen(WebPage, nullptr, true);
        reloadLastPage();
    } else {
        show(QString(_nav.preactiveid()));
    }
}

void CMapHandle::webBack() const {
    // The page is its own previous screen when it was entered again by purchaseBack().
    if (_nav.preactiveid() == WebPage)
        _nav.showScreen(QString(screen(WebPage)->backid()), nullptr, true);
    else
        show(QString(_nav.preactiveid()));
}

void CMapHandle::onview(platform::Event& event) const {
    openPage(event.field("url").toString(), {});
}

void CMapHandle::onvideoplay(platform::Event& event) const {
    media::CVideoDlg::playAddress(event.field("url").toString());
}

} // namespace shell
