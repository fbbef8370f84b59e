/*
 * Keeps a screen's scroll value, content position and built views in step. onVertScrollChanged()
 * moves the container to the value, has updateViews() build the views near the viewport and
 * release the rest, and shows the back-to-top control once the content is far enough down.
 * m_arIView must run from top to bottom, because the search for the views in sight stops at the
 * first one beyond them. enableScrolling() creates the bar, so it comes before the extent is set,
 * and the extent before a saved position is restored.
 */
#include "toolkit/screens/CMControl7.h"

#include "baselib/touch/TouchSlideAux.h"
#include "baselib/tween/CTweenUtil.h"
#include "baselib/values/Numbers.h"
#include "model/constants/CMacro.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "shell/bar/CBottomBar.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/CTopMovie1.h"
#include "toolkit/scrolling/CTopSP.h"
#include "toolkit/views/UScreen.h"

namespace toolkit {

using baselib::CTweenUtil;
using baselib::toInt;
using platform::Stage;
using shell::CQGlobal;

namespace {

constexpr quint32 PageColor = 0xF2F2F2;
constexpr quint32 SystemMaskColor = 0x7F7F7F;
constexpr double BarPage = CQGlobal::UI_HEIGHT - 191;

// Views built on either side of those in sight.
constexpr int buffercount = 2;

constexpr int EarliestBackToTop = 1000;
constexpr int LatestBackToTop = 5000;
constexpr int BackToTopTime = 200;

} // namespace

CMControl7::CMControl7(const QString& name, bool childrenClickable, bool clickable)
    : MControl7(name, childrenClickable, clickable),
      m_bkquad(std::make_shared<platform::Quad>(1, 1, PageColor)),
      _dragAux(std::make_unique<baselib::TouchSlideAux>(false, false)) {}

// Defined here because the header only declares TouchSlideAux, and the unique_ptr needs the full
// type to delete it.
CMControl7::~CMControl7() = default;

void CMControl7::initialize() {
    MControl7::initialize();
    m_loading = add<CTopMovie1>();
    m_loading->setVisible(false);
    _backgroundCtrl->addChild(m_bkquad);
}

void CMControl7::addedToStageHandler() {
    MControl7::addedToStageHandler();
    if (m_BottomBar)
        m_BottomBar->create();
    // Hidden on every show; onVertScrollChanged() brings it out once the scroll value passes the
    // threshold.
    if (m_TopSP) {
        m_TopSP->create();
        m_TopSP->setVisible(false);
    }
    bActivity = true;
    showBottomBar();
}

void CMControl7::removedFromStageHandler() {
    MControl7::removedFromStageHandler();
    cancelGesture();
    if (m_TopSP)
        m_TopSP->clean();
    bActivity = false;
}

void CMControl7::createSystemMask() {
    m_quad = _maskLayer->add<platform::Quad>(1, 1, SystemMaskColor);
}

void CMControl7::createTopSP() {
    m_TopSP = _mainLayer->add<CTopSP>();
    m_TopSP->setVisible(false);
    m_TopSP->addEventListener(CTopSP::ToTop, this, &CMControl7::onToTop);
}

void CMControl7::createBottomBar(int nindex) {
    m_BottomBar = _mainLayer->add<shell::CBottomBar>();
    m_BottomBar->setnindex(nindex);
}

void CMControl7::showBottomBar() {
    if (bBarfeature && m_BottomBar)
        m_BottomBar->showbar();
}

void CMControl7::showLayout(const QString& name, const platform::ContainerPtr& parent) {
    // The previous layout goes first, so after a failed build the screen has none.
    releaseLayout();
    try {
        m_layout = buildLayout(name, this);
    } catch (const platform::Error&) {
        // Without its controls the screen has nothing to refresh, and no button to leave it by.
        bActivity = false;
        // Put off until later, so that the screen is not left while the error is still on its way
        // through the caller. The rethrow stops the caller from using controls that were not
        // built.
        platform::Clock::later(this, [this] { raiseBack(); });
        throw;
    }
    (parent ? parent : _mainLayer)->addChildAt(m_layout, 0);
}

void CMControl7::raiseBack() {
    bubble(backrecode.isEmpty() ? "back" : backrecode);
}

void CMControl7::draw() {
    // The mask is optional; setPos() ignores it while it is null.
    CPosUtil::setPos(m_quad, 0, 0, CQGlobal::UI_WIDTH, CQGlobal::SYSTEM_BAR);
    // The background covers the taller of design and stage, rounded up so that no strip stays
    // bare: 2500.3 visible units give 2501.
    CPosUtil::setPos_def(m_bkquad, 0, 0, CPosUtil::getWidth(),
                         std::max(CPosUtil::getHeight(), std::ceil(CPosUtil::visibleHeight())));
    // The first draw moves the control from the main layer to the screen itself. Later draws find
    // it there and leave its depth alone.
    if (m_TopSP) {
        m_TopSP->draw();
        m_TopSP->setPosition(CPosUtil::getWidth() - (m_TopSP->width() - 50) * CPosUtil::scalex,
                             Stage::current().stageHeight() - 100 - m_TopSP->height() - 58);
        // Above whatever the screen has put into its main layer, but never above a dialog.
        if (m_TopSP->parent() != this)
            addChildAt(m_TopSP, getChildIndex(_panelLayer.get()));
    }
    if (m_BottomBar)
        m_BottomBar->draw();
}

// A drag may start anywhere on the screen, also where nothing is drawn.
platform::DisplayObject* CMControl7::hitTest(const QPointF& point) {
    if (auto* hit = MControl7::hitTest(point))
        return hit;
    // The screen claims empty space only while its parent stands at x 0, so one whose parent is
    // shifted sideways starts no drag there.
    return parent() && parent()->x() == 0 && acceptsTouchAt(point) ? this : nullptr;
}

CMControl7::ScrollBarPtr CMControl7::myVertScrollBarFactory() {
    const auto thumb = std::make_shared<MyImageEx>(shell::CQApp::texture(model::CMacro::BABYUI_ICON_THUMB));
    thumb->setScale9Grid(model::CMacro::DEFAULT_SCALE9_GRID2);
    thumb->setHeight(10);

    auto bar = std::make_shared<platform::ScrollBar>();
    bar->setThumb(thumb);
    bar->setPadding({0, 4, 1, 4});
    return bar;
}

void CMControl7::enableScrolling() {
    // The factory has to be in place before sbarEnable(), which needs it to make the bar.
    setVertScrollBarFactory(myVertScrollBarFactory);
    sbarEnable(SBAR_TYPE_VERT, true, SBAR_POLICY_AUTO);
    sbarSetStepValue(SBAR_TYPE_VERT, 1);
    sbarSetPageValue(SBAR_TYPE_VERT, BarPage);
    _container->setY(-sbarVertPosition());
    placeScrollBar();
    addEventListener(platform::TouchEvent::Type, this, &CMControl7::onTouch);
}

void CMControl7::setScrollExtent(double extent) {
    _container->setHeight(extent);
    // A negative extent gives an empty range from 0 to 0, which is what locks the content.
    sbarSetRange(SBAR_TYPE_VERT, 0, std::max(0.0, extent));
    // Called directly because new content or a new extent can leave the scroll value unchanged,
    // and the views must still be updated.
    onVertScrollChanged();
}

void CMControl7::setContentHeight(double bottom) {
    // Content that ends at 3000 with 2436 units visible scrolls by 564; content shorter than the
    // stage gives 0.
    setScrollExtent(std::max(0.0, bottom - CPosUtil::visibleHeight()));
}

void CMControl7::releaseScrolling() {
    // Read before clean() disposes the bar, after which the value would be 0. An overscroll above
    // the top is saved as 0.
    m_savedScroll = std::max(0, getverScrollBar());
    clean();
}

void CMControl7::restoreScrollPosition() {
    // A saved value of 900 with a maximum of 564 restores 564. Without a bar nothing happens.
    if (_vertScrollBar)
        setvertScrollBar(std::min(m_savedScroll, toInt(_vertScrollBar->maximum())));
}

void CMControl7::placeScrollBar(double top, double bottom) {
    if (!_vertScrollBar)
        return;
    const double y = (top + CQGlobal::SYSTEM_BAR) * CPosUtil::mainscale;
    // The bar is validated and narrowed before its width is read, since the x position must use
    // the halved width to meet the right edge.
    _vertScrollBar->validate();
    _vertScrollBar->setScaleX(0.5);
    _vertScrollBar->setPosition(CPosUtil::getWidth() - _vertScrollBar->width(), y);
    _vertScrollBar->setHeight(std::max(0.0, CPosUtil::visibleHeight() - y - bottom * CPosUtil::mainscale));
}

void CMControl7::disposeVertScrollBar() {
    // The gesture ends while the bar that it moves still exists.
    cancelGesture();
    MControl7::disposeVertScrollBar();
}

int CMControl7::getverScrollBar() const {
    return toInt(sbarVertPosition());
}

void CMControl7::setvertScrollBar(int val) {
    // The local copy keeps the bar alive should a handler of the new value dispose it.
    if (const auto bar = _vertScrollBar)
        bar->setValue(val);
}

void CMControl7::onComplete2(int val) {
    // Has to come before the new value is set, as it sends the scroll position to 0 itself.
    setSBarPos(0, false, 0);
    setvertScrollBar(val);
}

void CMControl7::addView(const std::shared_ptr<UScreen>& view, const QRectF& rectangle,
                         const platform::ContainerPtr& parent) {
    // The rectangle decides when the view is in range, so it is set before the view is listed.
    // Callers add views from top to bottom.
    view->setPageRC(rectangle);
    (parent ? *parent : *_container).addChild(view);
    m_arIView.push_back(view);
}

void CMControl7::removeView(const std::shared_ptr<UScreen>& ob) {
    const auto found = std::find(m_arIView.begin(), m_arIView.end(), ob);
    if (found == m_arIView.end())
        return;
    // The copy keeps the view alive after the erase, and stays valid even if the argument refers
    // to the erased element itself.
    const auto view = *found;
    m_arIView.erase(found);
    view->clean();
}

void CMControl7::removeAllViews() {
    // The list is emptied before the first view is released, so code that runs during the release
    // sees no half-cleared list.
    for (const auto& view : std::exchange(m_arIView, {})) {
        view->clean();
        view->removeFromParent();
    }
}

void CMControl7::setTotalCount(int count) {
    if (m_TopSP)
        m_TopSP->setNtotalNum(count);
}

void CMControl7::onVertScrollChanged() {
    const double value = sbarVertPosition();
    // Off the stage there is no viewport to measure against. With bToplimit, values above the top
    // are ignored and the content stays put.
    if (!stage() || (bToplimit && value < 0))
        return;
    _container->setY(-value);
    updateViews({0, value, CQGlobal::UI_WIDTH, static_cast<double>(stage()->stageHeight())});
    if (m_TopSP) {
        // Half the container's height, within limits: 3000 gives 1500, 1200 gives 1000 and 20000
        // gives 5000.
        const int threshold = std::clamp(toInt(_container->height()) / 2, EarliestBackToTop, LatestBackToTop);
        m_TopSP->setVisible(value > threshold);
        m_TopSP->onUpdate();
    }
}

// The first pass finds the views in sight and adds up their elements and those above; the second
// builds or releases. With ten views and 4 to 6 in sight, first is 4 and last is 7, the view that
// ended the search, so 2 to 9 are built. The counter shows the sum for 0 to 6, less topNumoffset.
void CMControl7::updateViews(const QRectF& viewport) {
    const auto count = [this] { return static_cast<int>(m_arIView.size()); };
    std::optional<int> first;
    int last = count() - 1;
    int elements = 0;
    for (int i = 0; i < count(); ++i) {
        if (m_arIView[i]->inRange(viewport)) {
            first = first.value_or(i);
        } else if (first) {
            last = i;
            break;
        }
        elements += m_arIView[i]->getElement();
    }
    if (first && m_TopSP)
        m_TopSP->setNcurrentNum(QString::number(elements - topNumoffset));

    // With nothing in sight, every view is built. Building one may change the list.
    for (int i = 0; i < count(); ++i) {
        // A copy, so that the view outlives its own create() even if that removes it from the
        // list.
        const auto view = m_arIView[i];
        const bool near = i >= first.value_or(0) - buffercount && i <= last + buffercount;
        near ? view->create() : releaseView(*view);
        view->setVisible(near);
    }
}

void CMControl7::releaseView(UScreen& view) {
    view.clean();
}

void CMControl7::onToTop() {
    // While a drag is on, the finger decides where the content stands.
    if (mDraging())
        return;
    // The tail of a fling would pull the content the other way.
    cleanVertScrollBarAnimateTween();
    // This glide moves the container and not the scroll value, so the bar and the views catch up
    // in onComplete1().
    CTweenUtil::to(_container.get(), BackToTopTime, {{"y", 0}},
                   {.onComplete = platform::guard(this, &CMControl7::onComplete1)});
}

void CMControl7::onComplete1() {
    setvertScrollBar(0);
    // Called directly as well, because a scroll value that was already 0 may report no change.
    onVertScrollChanged();
    invalidate(FlagSkin);
    showBottomBar();
}

} // namespace toolkit
