/*
 * Pairs a comment button with two mark buttons that share one place, of which one shows at a time.
 * setMode() picks the mark and records the choice in mode; shownMark() then lets the other methods
 * work on the one that is visible. Taps leave as events, and setstate() sets the mark's look from
 * outside.
 */
#include "legacy/webbars/CCommentCtrl.h"

#include "coursehome/common/CPNButton.h"
#include "dialogs/notices/CToast.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace legacy {

using toolkit::MyEventTypes::SELECTED_CHANGED;

namespace {

// Where a toast comes to rest in a screen.
constexpr double ToastTop = FullHeight - 157;

} // namespace

CCommentCtrl::CCommentCtrl() {
    addDivider();
    m_comment = addButton("2icon03", "2icon03", "评论", 110);
    m_favourite = addButton("mainicon08", "mainicon08a", "收藏", 430);
    m_like = addButton("playicon02", "playicon02a", "喜欢", 430);
    m_like->setVisible(false);
    m_comment->addEventListener(SELECTED_CHANGED, this, [this] { dispatchEventWith("commit"); });
    m_favourite->addEventListener(SELECTED_CHANGED, this, &CCommentCtrl::onMark);
    m_like->addEventListener(SELECTED_CHANGED, this, &CCommentCtrl::onMark);

    // The page covers everything above the bar, so the toast rests on the bar itself.
    m_toastLayer = add<platform::Container>();
    m_toastLayer->setTouchable(false);
    // The layer is lifted by as much as a toast comes down: ToastTop - ToastTop = 0, the bar's own
    // top edge.
    m_toastLayer->setY(-ToastTop);
}

CCommentCtrl::IconButtonPtr CCommentCtrl::addButton(const char* up, const char* down, const char* caption,
                                                    double x) {
    auto button = add<coursehome::CPNButton>(up, down, caption, 30, 30);
    button->setstate(true);
    toolkit::CPosUtil::setPos(button, x, 24);
    return button;
}

coursehome::CPNButton& CCommentCtrl::shownMark() const {
    // One test is enough, since the constructor and setMode() keep the two marks' visibility
    // opposite.
    return m_favourite->visible() ? *m_favourite : *m_like;
}

void CCommentCtrl::setMode(bool like) {
    m_like->setVisible(like);
    m_favourite->setVisible(!like);
    mode = like ? TYPE_ACTIVE : TYPE_FAV;
}

void CCommentCtrl::setstate(bool state) {
    shownMark().setstate(state);
    if (m_favourite->visible())
        dialogs::CToast::show(m_toastLayer, "积分+2");
}

void CCommentCtrl::onMark() {
    // Without an item there is nothing to mark, so neither the event nor the new look follows.
    if (shell::CQApp::id.isEmpty())
        return;
    dispatchEventWith("dofav");
    shownMark().setExstate();
}

// Nothing in this class calls it or clean(), so the bar's owner has to.
void CCommentCtrl::create() {
    for (const IconButtonPtr& button : {m_comment, m_favourite, m_like})
        button->create();
}

void CCommentCtrl::clean() {
    for (const IconButtonPtr& button : {m_comment, m_favourite, m_like})
        button->clean();
}

void CCommentCtrl::doHide() {
    // The toast layer is a child of the bar, so its toast is cleared before the bar goes.
    dialogs::CToast::clean(m_toastLayer);
    SlidingBar::doHide();
}

} // namespace legacy
