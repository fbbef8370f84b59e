#include "signin/login/SSLogin_big.h"

#include "shell/hubs/CExchageInfo.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

#include <cmath>

namespace signin {

using toolkit::CPosUtil;

namespace {

// From the bottom of the stage up to the buttons' top edges, in base units.
constexpr double ServiceRise = 97;

} // namespace

LAYOUT_MEMBERS(SSLogin_big, PasswordLogin, _msglogin, _btncheck, _btnuncheck, _txlincense, _txprivate,
               _txnote)

SSLogin_big::SSLogin_big() : PasswordLogin({86, 117}, {24, 182}) {}

void SSLogin_big::addedToStageHandler() {
    PasswordLogin::addedToStageHandler();
    shell::CExchageInfo::instance().setStatusBarStyle(1);
    link(_msglogin, "msglogin");
    showConsent({_btncheck, _btnuncheck, _txlincense, _txprivate, _txnote, _btndenglu});
    placeServiceButtons();
}

void SSLogin_big::removedFromStageHandler() {
    shell::CExchageInfo::instance().setStatusBarStyle(2);
    PasswordLogin::removedFromStageHandler();
}

void SSLogin_big::placeServiceButtons() {
    const double top = std::trunc(CPosUtil::visibleHeight() - ServiceRise * CPosUtil::scalex);
    _weixin->setPosition((CPosUtil::getWidth() - _weixin->width()) / 2, top);
    _weibo->setY(top);
    _weibo->setVisible(false);
}

} // namespace signin
