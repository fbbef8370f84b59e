/*
 * Shows the start picture and, once the user info is ready, either the sign-in choices of a first
 * run or an advert that can be skipped. update() reacts to arriving data and may run many times;
 * m_bupdate lets it choose the face once per showing. The guest and skip buttons, the advert's
 * timer and an empty advert list all lead to skip(). From there a first run registers an empty
 * profile before leaving, and leave() holds "complete" back until the assets are there.
 */
#include "signin/start/SSADRegister.h"

#include "dialogs/consent/CLicenseDlg.h"
#include "dialogs/notices/CInfomation.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/adverts/CFirstIntroData.h"
#include "model/user/CUserInfo.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "shell/navigation/CTypeHandle.h"
#include "signin/input/ServiceSignIn.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "socket/startup/CSKInitialize.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace signin {

using namespace platform;
using dialogs::CInfomation;
using shell::CGlobalData;
using shell::CQApp;
using shell::CQGlobal;
using toolkit::CPosUtil;
using toolkit::MyButtonEx;

namespace {

constexpr quint32 EmptyColor = 0xAFAFAF;
constexpr int AdvertTime = 5000;
constexpr int AssetCheckInterval = 100;

// From the bottom of the stage up to the buttons' top edges.
constexpr double SignInRise = 115;
constexpr double GuestRise = 33;

shell::CExchageInfo& hub() {
    return shell::CExchageInfo::instance();
}

} // namespace

LAYOUT_MEMBERS(SSADRegister, toolkit::CMControl7, _btnphone, _btnwx, _btnwb, _btnskipregister, _btnskip)

void SSADRegister::initialize() {
    CMControl7::initialize();
    m_bkquad->setColor(EmptyColor);
    m_pic = _backgroundCtrl->add<media::CLDImage>(CQGlobal::UI_WIDTH, CQGlobal::UI_HEIGHT, EmptyColor);
    m_pic->getImage()->addEventListener(TouchEvent::Type, this, &SSADRegister::onPictureTouch);
    // Registered once and not withdrawn when the screen leaves the stage, hence the isActivity()
    // check in update().
    CGlobalData::g_functions.add(this, &SSADRegister::update);
}

void SSADRegister::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    hub().setStatusBarStyle(2);
    // The layout is rebuilt with its choices hidden, so update() has to choose the face again at
    // each showing.
    m_bupdate = false;
    buildControls();
    m_pic->loadclass(hub().advimage);
    // The data may have arrived before the screen was shown. This has to follow buildControls(),
    // since update() may show buttons at once.
    update();
    hub().clearChildren();
}

void SSADRegister::removedFromStageHandler() {
    CMControl7::removedFromStageHandler();
    m_pic->clean();
    releaseLayout();
}

void SSADRegister::buildControls() {
    showLayout("adv");
    // These stay hidden until update() knows that this is a first run. With a visible height of
    // 1000, the sign-in buttons get y 885 and the guest button 967.
    for (const auto& button : {_btnphone, _btnwx, _btnwb, _btnskipregister}) {
        button->setVisible(false);
        button->setY(CPosUtil::visibleHeight() - (button == _btnskipregister ? GuestRise : SignInRise));
    }
    _btnphone->addEventListener(MyButtonEx::Triggered, this, [this] { dispatchEventWith("loginregister"); });
    _btnwx->addEventListener(MyButtonEx::Triggered, this, [] { signInWithWeChat(); });
    _btnwb->addEventListener(MyButtonEx::Triggered, this, [] { signInWithWeibo(); });
    _btnskipregister->addEventListener(MyButtonEx::Triggered, this, &SSADRegister::skip);
}

void SSADRegister::draw() {
    CMControl7::draw();
    // One unit larger each way, so the picture reaches past the right and bottom edges.
    m_pic->setSize(CPosUtil::getWidth() + 1, CPosUtil::visibleHeight() + 1);
}

void SSADRegister::update() {
    if (!isActivity())
        return;
    if (!m_bupdate && CGlobalData::g_userinfo->isInit) {
        m_bupdate = true;
        hub().bFirst ? showChoices() : showAdvertFace();
    }
    // Reads and clears the flag in one step, so each change is handled once. A change that comes
    // while the screen is inactive keeps its flag for later. This runs after the face is chosen
    // because showAdvert() looks at m_bupdate.
    if (std::exchange(CGlobalData::g_firstintrodata->bDirty, false))
        showAdvert();
}

void SSADRegister::showChoices() {
    for (const auto& button : {_btnphone, _btnwx, _btnskipregister})
        button->setVisible(true);
    _btnskip->setVisible(false);
    // The Weibo button stays hidden here, and WeChat takes its place in the row.
    _btnwx->setX(_btnwb->x());
    // The consent is kept across showings, so coming back from the login does not ask again.
    if (m_agreed)
        return;

    // The dialog stays until the user agrees or exits.
    dialogs::CLicenseDlg::showDLG(*_panelLayer, guard(this, [this](const QVariant& agreed) {
        m_agreed = agreed.toBool();
        if (m_agreed)
            hub().firstInitComplete();
    }));
}

void SSADRegister::showAdvertFace() {
    // The timer and the button share skip(), which stops the timer first, so a tap is not followed
    // by a second skip.
    m_time.start(AdvertTime, [this] { skip(); });
    _btnskip->addEventListener(MyButtonEx::Triggered, this, &SSADRegister::skip);
}

void SSADRegister::showAdvert() {
    const auto& adverts = CGlobalData::g_firstintrodata->aIntro;
    // An empty list ends a later run's screen at once, but leaves a first run at its choices. If
    // the face is not chosen yet, nothing happens here, and the timer from showAdvertFace() ends
    // the screen instead.
    if (!adverts.empty())
        m_pic->loadres(adverts.front().pic, media::CLoadFile::saveName("adv"));
    else if (m_bupdate && !hub().bFirst)
        skip();
}

void SSADRegister::onPictureTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(m_pic.get(), TouchPhase::Ended);
    const auto& adverts = CGlobalData::g_firstintrodata->aIntro;
    // The list can be empty while a picture is showing, and front() needs an entry. On a first run
    // a tap on the picture does nothing.
    if (touch && !touch->cancelled && !adverts.empty() && !hub().bFirst)
        shell::CTypeHandle::doType(*this, sockets::CSKCount::TYPE_COLUMNADV, adverts.front());
}

void SSADRegister::skip() {
    m_time.stop();
    hub().bFirst ? skipRegistration() : leave();
}

// Sending the empty profile is what makes the device known to the server.
void SSADRegister::skipRegistration() {
    hub().bModifyInfo = false;
    CGlobalData::g_skregister1->send();
    CQApp::wait = CInfomation::showWait(guard(this, [this](int result) {
        // Any other result keeps the choices on the screen.
        if (result != 1)
            return;
        // This may only start the wait for the assets; the next request goes out either way.
        leave();
        CGlobalData::g_skinitialize->send();
    }));
}

// The course home needs the second asset batch.
void SSADRegister::leave() {
    // The first call without assets starts a repeating timer that calls leave() again. Further
    // calls find it running and add no second one, and the call that finds the assets ready stops
    // it before raising "complete".
    if (hub().bAssertFinished) {
        m_assetWait.stop();
        // The splash is as large as the stage, and the course home does not come back here. Until then
        // the login's back may return to the choices over it.
        hub().advimage = {};
        dispatchEventWith("complete");
    } else if (!m_assetWait.running()) {
        m_assetWait.repeat(AssetCheckInterval, [this] { leave(); });
    }
}

} // namespace signin
