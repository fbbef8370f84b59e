#include "signin/account/SSACCount.h"

#include "baselib/tween/CTweenUtil.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "signin/account/CExchangeCtrl.h"
#include "signin/input/ServiceSignIn.h"
#include "socket/account/CSKUnRegister.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using namespace toolkit;
using baselib::CTweenUtil;
using model::CFMacro;
using model::CUserInfo;
using shell::CGlobalData;
using shell::CQApp;
using shell::CQGlobal;
using sockets::CSKUnRegister;

struct SSACCount::Service {
    const char* icon;
    double rowY;
    double switchY;
    bool CUserInfo::*bound;
    QString CUserInfo::*name;
    void (*signIn)();
    const char* bindingType;
};

namespace {

constexpr quint32 LineColor = 0xE2D9D1;
constexpr double BackMargin = 50;
constexpr int SwitchBackDelay = 500;

CUserInfo& user() {
    return *CGlobalData::g_userinfo;
}

void place(CPosUtil::Target object, double x, double y, double width = CPosUtil::Keep,
           double height = CPosUtil::Keep) {
    CPosUtil::setPos(object, x, y + CQGlobal::SYSTEM_BAR, width, height);
}

} // namespace

void SSACCount::initialize() {
    static constexpr Service WeChat{
        "wechat", 120, 120, &CUserInfo::bindwx, &CUserInfo::wxname, signInWithWeChat, CSKUnRegister::WeChat};
    static constexpr Service Weibo{
        "12icon16",          195, 185, &CUserInfo::bindweibo, &CUserInfo::weiboname, signInWithWeibo,
        CSKUnRegister::Weibo};

    CMControl7::initialize();
    createTitleBar();
    // Down to the stage's bottom: the base design's height ends above it on a tall stage.
    place(_container->add<platform::Quad>(1, 1, 0xFFFFFF), 0, 82, CQGlobal::UI_WIDTH,
          CPosUtil::visibleHeight() / CPosUtil::mainscale);
    createRow(m_weixin, WeChat);
    createRow(m_weibo, Weibo);
}

void SSACCount::createTitleBar() {
    const auto plate = _mainLayer->add<MyImageEx>(CQApp::texture("selicon06a"));
    plate->setScale9Grid(model::CMacro::DEFAULT_SCALE91_BAR);
    _backgroundTitle = plate;
    place(plate, 208, 20, 226, 44);
    _titleDso = _mainLayer->add<MyLabelEx>(0, 0, "账号管理", CFMacro::TEXTFROMAT_30_5());
    place(_titleDso, 221, 21, 200, 38);
    m_btnback = _mainLayer->add<MyButtonEx>(CQApp::texture("backgrey"));
    m_btnback->setHitAreaExtra(BackMargin);
    m_btnback->addEventListener(MyButtonEx::Triggered, this, [this] { dispatchEventWith("back"); });
    place(m_btnback, 45, 25, 19, 32);
    place(_mainLayer->add<platform::Quad>(1, 1, LineColor), 0, 81, CQGlobal::UI_WIDTH, 1);
}

void SSACCount::createRow(Row& row, const Service& service) {
    row = {&service, _container->add<MyImageEx>(), _container->add<MyLabelEx>(),
           _container->add<CExchangeCtrl>()};
    place(row.name, 104, service.rowY, 500, 40);
    place(row.toggle, 494, service.switchY);
    row.toggle->addEventListener(CExchangeCtrl::Exchanged, this,
                                 [this, &row] { row.toggle->bselect() ? bind(row) : unbind(row); });
}

void SSACCount::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    for (const Row& row : {m_weixin, m_weibo}) {
        row.icon->setTexture(CQApp::texture(row.service->icon));
        place(row.icon, 34, row.service->rowY, 40, 40);
        showName(row);
        row.toggle->create();
        row.toggle->setBselect(user().*row.service->bound);
    }
}

void SSACCount::removedFromStageHandler() {
    CMControl7::removedFromStageHandler();
    for (const Row& row : {m_weixin, m_weibo}) {
        row.icon->clean();
        row.toggle->clean();
    }
}

void SSACCount::showName(const Row& row) {
    const bool bound = user().*row.service->bound;
    auto format = bound ? CFMacro::TEXTFROMAT_30_6() : CFMacro::TEXTFORMAT_28_2();
    format.horizontalAlign = platform::Align::Start;
    row.name->setFormat(format);
    row.name->setText(bound ? user().*row.service->name : "尚未授权");
}

// A switch that is away must stay off, or it would not slide on at the next show.
void SSACCount::setBound(const Row& row, bool bound) {
    user().*row.service->bound = bound;
    if (isActivity())
        row.toggle->setBselect(bound);
}

// The switch returns to off until the outcome is known.
void SSACCount::bind(const Row& row) {
    setBound(row, true);
    row.service->signIn();
    CGlobalData::g_functions.addOnce(this, &SSACCount::update);
    CTweenUtil::callLater(
        this, [this, &row] { setBound(row, false); }, SwitchBackDelay);
}

void SSACCount::unbind(const Row& row) {
    const auto show = [this, &row](bool bound) {
        setBound(row, bound);
        showName(row);
    };
    show(false);
    CGlobalData::g_skUnRegister->send(row.service->bindingType, platform::guard(this, [show](bool removed) {
                                          if (!removed)
                                              show(true);
                                      }));
}

void SSACCount::update() {
    if (!user().bDirty)
        return;
    CGlobalData::g_functions.remove(this);

    // A pending return to off runs now, and must not undo what the server has just said.
    const bool weixin = user().bindwx;
    const bool weibo = user().bindweibo;
    CTweenUtil::removeAllTween();
    setBound(m_weixin, weixin);
    setBound(m_weibo, weibo);
    showName(m_weixin);
    showName(m_weibo);
    user().bDirty = false;
}

void SSACCount::dofailed(bool wx) {
    setBound(wx ? m_weixin : m_weibo, false);
}

} // namespace signin
