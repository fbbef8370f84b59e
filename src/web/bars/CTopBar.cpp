/*
 * Builds the web page screen's title bar and runs its load line. create() ties the line to the
 * screen's load events: a start resets it, each tick moves it on, and a finish or a stall fades it
 * out. The ticks and the fade both change the line's width, so each is stopped before the other
 * begins.
 */
#include "web/bars/CTopBar.h"

#include "baselib/core/CTick.h"
#include "baselib/tween/CTweenUtil.h"
#include "model/constants/CFMacro.h"
#include "platform/display/Quad.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/frame/PageOwner.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/SSWebView.h"

namespace web {

using baselib::CTick;
using baselib::CTickEvent;
using baselib::CTweenUtil;
using shell::CQApp;
using shell::CQGlobal;
using toolkit::ButtonEx;
using toolkit::CPosUtil;

namespace {

constexpr double LineHeight = 4;
constexpr double Ceiling = 95;
// Counted from the tick on which the line reaches the ceiling, not from the start of the load.
constexpr int PatienceTicks = 500;
constexpr int FinishFade = 1000;
constexpr int TimeOutFade = 200;

double barHeight() {
    return 119 + CPosUtil::offsetval;
}

// The screen's top edge, seen from the bar.
double topEdge() {
    return -(CPosUtil::topoffset() + CQGlobal::SYSTEM_BAR);
}

// The line slows down as it goes.
double stepAt(double progress) {
    // From 1 the line takes 25 ticks to 51, 29 more to 80 and 30 more to 95, so it stands at the
    // ceiling after 84 ticks.
    if (progress >= 80)
        return 0.5;
    return progress >= 50 ? 1 : 2;
}

} // namespace

CTopBar::CTopBar() {
    m_background = add<toolkit::MyImageEx>(CQApp::texture("bgred01"));
    CPosUtil::setPos(m_background, 0, topEdge(), CQGlobal::UI_WIDTH, barHeight());

    title = add<toolkit::MyLabelEx>(230, 37, QString(), model::CFMacro::TEXTFROMAT_30_5());
    CPosUtil::setPos(title, 206, 0, 230, 37);

    m_btnback = addButton("playicon08", {36, 0, 36, 36}, 40);
    m_btnbackloading = addButton("backgrey", {46, 5, 16, 26}, 40);
    m_btncart = addButton("shopicon01", {542, -5, 48, 46}, 20);
    m_btnshare = addButton("share", {552, 5, 28, 30}, 20);
    for (const auto& back : {m_btnback, m_btnbackloading})
        back->addEventListener(ButtonEx::Triggered, this, [this] { bubble("back1"); });
    m_btncart->addEventListener(ButtonEx::Triggered, this, [this] { bubble("cart"); });

    // A quad of one unit that placeLine() stretches; it stays transparent until a load starts.
    m_line = add<platform::Quad>(1, 1, 0xFF8B8B);
    m_line->setName("loadLine");
    m_line->setAlpha(0);
}

std::shared_ptr<toolkit::MyButtonEx> CTopBar::addButton(const QString& texture, const QRectF& place,
                                                        double margin) {
    auto button = add<toolkit::MyButtonEx>(CQApp::texture(texture));
    CPosUtil::setPos(button, place.x(), place.y(), place.width(), place.height());
    button->setHitAreaExtra(margin);
    return button;
}

int CTopBar::viewheight() const {
    return stagePixels(barHeight());
}

void CTopBar::create() {
    // The controller's screen must exist by now, as its pointer is followed unchecked.
    SSWebView& screen = *CWBCtrl::getinstance().parent;
    screen.addEventListener(PageOwner::LoadStarted, this, &CTopBar::startLine);
    screen.addEventListener(PageOwner::LoadFinished, this, [this] { fadeLine(FinishFade); });
}

void CTopBar::dohide() {
    setVisible(false);
    showTitle();
}

void CTopBar::setTitle(const QString& text) {
    title->setText(text);
}

void CTopBar::hideTitle() {
    title->setVisible(false);
    m_background->setVisible(false);
}

void CTopBar::showTitle() {
    title->setVisible(true);
    m_background->setVisible(true);
}

void CTopBar::setrighticon(int kind) {
    m_btncart->setVisible(kind == CartIcon);
    m_btnshare->setVisible(kind == ShareIcon);
}

// The constructor gives the share button no listener; the bar raises "share" only once this has
// run.
void CTopBar::enableshare() {
    // Measured before the picture changes and set again after it, so the new picture keeps the old
    // one's size.
    const QSizeF size = m_btnshare->bounds().size();
    m_btnshare->setUpState(CQApp::texture("playicon05a"));
    m_btnshare->setSize(size.width(), size.height());
    m_btnshare->addEventListener(ButtonEx::Triggered, this, [this] { bubble("share"); });
}

void CTopBar::startLine() {
    // The last load's fade may still be running and would go on changing the width and alpha set
    // below.
    CTweenUtil::removeTween(m_line.get(), false);
    m_failedcount = 0;
    m_nprocess = 1;
    placeLine(1);
    m_line->setAlpha(1);
    CTick::instance().addEventListener(CTickEvent::TICK, this, &CTopBar::onTick);
}

void CTopBar::onTick() {
    m_nprocess = std::min(m_nprocess + stepAt(m_nprocess), Ceiling);
    placeLine(CQGlobal::UI_WIDTH / 100 * m_nprocess);
    // Comparing doubles for equality works here because std::min returns the ceiling itself. If no
    // finish comes, the count reaches 500 on tick 583 of the load, and the timeout is reported
    // once.
    if (m_nprocess == Ceiling && ++m_failedcount == PatienceTicks) {
        fadeLine(TimeOutFade);
        CWBCtrl::getinstance().webtimeout();
    }
}

void CTopBar::placeLine(double width) {
    // Puts the line's lower edge on the background's lower edge.
    CPosUtil::setPos(m_line, 0, topEdge() + barHeight() - LineHeight, width, LineHeight);
}

void CTopBar::fadeLine(int milliseconds) {
    // The ticks stop first, or placeLine() would pull the width back while the tween stretches it
    // to the full bar.
    CTick::instance().removeEventListener(CTickEvent::TICK, this, &CTopBar::onTick);
    CTweenUtil::to(m_line.get(), milliseconds, {{"width", CQGlobal::UI_WIDTH}, {"alpha", 0}});
}

} // namespace web
