/*
 * Creates the page beyond the right edge, moves it into view after a delay and tears it down
 * again. Strings from the page's script arrive in one callback, which hands them to the subclass
 * or the strategy.
 */
#include "web/frame/PageOwner.h"

#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/Numbers.h"
#include "platform/display/Container.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/placement/CPosUtil.h"
#include "web/bridge/PageCommand.h"
#include "web/frame/IItem.h"
#include "web/frame/IOperate.h"

namespace web {

using baselib::toInt;
using shell::CQGlobal;
using toolkit::CPosUtil;

namespace {

constexpr int FirstLeft = 1200;
constexpr int FirstTop = 79;

// In base units, beyond the right edge.
constexpr double Aside = 800;

} // namespace

void PageOwner::createPage() {
    const int top = FirstTop + CQGlobal::SYSTEM_BAR;
    // The height is what remains below `top`: with a UI height of 800 and a system bar of 20, 701
    // units before scaling.
    current = parent.add<CPageBridge>(FirstLeft, top, toInt(CQGlobal::UI_WIDTH * CPosUtil::scalex),
                                      toInt((CQGlobal::UI_HEIGHT - top) * CPosUtil::scaley));
    current->addCallback("fnCalledFromJS", platform::guard(this, &PageOwner::fnCalledFromJS));
    current->addEventListener(PageBridgeEvent::ON_DOM_READY, this, &PageOwner::onPageStart);
}

void PageOwner::destroyPage() {
    // `current` is emptied first, so code that runs during the removal finds no page, and a second
    // call does nothing.
    if (const auto page = std::exchange(current, nullptr)) {
        page->removeFromParent();
        page->dispose();
    }
}

void PageOwner::callPage(const QString& function, const QJsonArray& arguments) const {
    if (current)
        current->call(function, nullptr, arguments);
}

void PageOwner::bringIn(const QRectF& rectangle) {
    if (!current)
        return;
    // The page gets its final size while still aside, so the later step changes just its x, to the
    // 0 that isInPlace() tests.
    current->setViewPort({QPointF(stagePixels(Aside), rectangle.y()), rectangle.size()});
    placeLater({QPointF(0, rectangle.y()), rectangle.size()});
}

void PageOwner::placeLater(const QRectF& rectangle) {
    // `current` is read when the delay ends: a page destroyed by then is skipped, and a successor
    // gets the rectangle.
    const auto place = [this, rectangle] {
        if (current)
            current->setViewPort(rectangle);
    };
    baselib::CTweenUtil::callLater(this, place, PlacingDelay);
}

void PageOwner::fnCalledFromJS(const QJsonArray& arguments) {
    if (arguments.size() != 1 || !arguments[0].isString())
        return;
    const QString received = arguments[0].toString();
    const PageCommand command(received);
    // A malformed escape leaves the decoded text empty, so such a command goes to the strategy, as
    // received.
    if (command.has("inited:"))
        onInited(command.after("inited:"));
    else if (const auto operate = strategy())
        operate->doAPI(received);
}

} // namespace web
