#include "dialogs/notices/CToast.h"

#include "platform/clock/Tween.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

using namespace platform;
using shell::CQApp;
using toolkit::CPosUtil;

namespace {

constexpr double StartAboveBottom = 57;
constexpr double Rise = 100;
constexpr double MoveSeconds = 0.2;
constexpr double HoldSeconds = 2.5;

} // namespace

LAYOUT_MEMBERS(CToast, CBaseEffect, _txinfo)

const std::shared_ptr<CToast>& CToast::instance() {
    static const auto toast = std::make_shared<CToast>();
    return toast;
}

std::shared_ptr<CToast> CToast::show(Container* parent, const QString& text, std::function<void()> func) {
    const auto& toast = instance();
    toast->removeFromParent();
    if (CQApp::uiBuilder) {
        toast->_txt = text;
        toast->func = std::move(func);
    }
    if (parent)
        parent->addChild(toast);
    return toast;
}

void CToast::clean(const Container* parent) {
    if (instance()->parent() == parent)
        instance()->removeFromParent();
}

void CToast::onStage() {
    if (!CQApp::uiBuilder)
        return;
    asset = toolkit::buildLayout("information", this);
    addChild(asset);

    // The server's messages can be longer than the bar.
    _txinfo->setAutoScale(true);
    _txinfo->setText(_txt);

    const double start = std::trunc(CPosUtil::visibleHeight() - StartAboveBottom * CPosUtil::scalex);
    asset->setY(start);
    Tween::run(asset.get(), MoveSeconds, {{"y", start - Rise}})->onComplete = guard(this, &CToast::fade);
}

void CToast::fade() {
    const auto tween = Tween::run(asset.get(), MoveSeconds, {{"alpha", 0}});
    tween->setDelay(HoldSeconds);
    tween->onComplete = guard(this, &CToast::finish);
}

void CToast::finish() {
    removeFromParent();
    callOnce(func);
}

void CToast::dispose() {
    func = nullptr;
}

} // namespace dialogs
