/*
 * Fills the screen table by making the shared handler set and then running each map in turn. The
 * first screen, "adregister", is a row of CMapRoot, so init must run before doStart.
 */
#include "shell/maps/CMapFactory.h"

#include "shell/maps/CMapEnterprise.h"
#include "shell/maps/CMapOrvikCard.h"
#include "shell/maps/CMapRoot.h"
#include "shell/maps/CMapWeb.h"
#include "shell/maps/CMapXingyu.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

namespace shell {

void CMapFactory::init(toolkit::CScreenNavigatorEx& nav) {
    CMapBase::initres(nav);
    CMapOrvikCard().doMap();
    CMapWeb().doMap();
    CMapEnterprise().doMap();
    CMapXingyu().doMap();
    CMapRoot().doMap();
}

void CMapFactory::doStart(toolkit::CScreenNavigatorEx& nav) {
    nav.showScreen("adregister");
}

} // namespace shell
