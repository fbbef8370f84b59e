/*
 * Ties the content's life to the stage: the constructor listens for both stage events, a
 * subclass's onStage builds the asset, and leaving the stage releases it. A button wired by
 * closeOn leads through closeWith to closeDialog, which runs the handler and then takes the dialog
 * away.
 */
#include "dialogs/base/CBaseDlg.h"

#include "platform/clock/AnimationClock.h"
#include "platform/display/Quad.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

using namespace platform;
using toolkit::CPosUtil;

CBaseDlg::CBaseDlg() : quad(add<Quad>(1, 1, 0x000000)) {
    quad->setAlpha(0.5);
    addEventListener(Event::AddedToStage, this, &CBaseDlg::onStage);
    addEventListener(Event::RemovedFromStage, this, &CBaseDlg::onRemoveStage);
}

void CBaseDlg::onStage() {
    // setPos enlarges these live units once more, so the backdrop has room to spare.
    CPosUtil::setPos(quad, 0, 0, CPosUtil::getWidth(), CPosUtil::visibleHeight());
}

void CBaseDlg::onRemoveStage() {
    releaseAsset();
}

void CBaseDlg::buildAsset(const QString& layoutName) {
    asset = toolkit::buildLayout(layoutName, this);
    addChild(asset);
}

void CBaseDlg::closeOn(const std::shared_ptr<toolkit::MyButtonEx>& button, const QVariant& result) {
    button->addEventListener(toolkit::ButtonEx::Triggered, this, [this, result] { closeWith(result); });
}

void CBaseDlg::closeWith(const QVariant& result) {
    // A late press must not overwrite the result of a close that is already under way.
    if (m_closed)
        return;
    _result = result;
    closeDialog();
}

void CBaseDlg::closeDialog() {
    if (std::exchange(m_closed, true))
        return;
    // Keeps the dialog alive if the handler or the removal drops the last other reference.
    const auto self = sharedFrom(this);

    // A handler that fails must not leave the backdrop over the screen.
    runHandler([this] { callOnce(closeHandler, _result); });
    removeFromParent();
    releaseAsset();
}

void CBaseDlg::releaseAsset() {
    // The field is emptied first, so a repeated call does nothing; onRemoveStage, closeDialog and
    // dispose all lead here.
    if (const auto content = std::exchange(asset, nullptr)) {
        AnimationClock::shared().removeTweens(content.get());
        removeChild(content, true);
    }
}

void CBaseDlg::dispose() {
    releaseAsset();
    Container::dispose();
}

} // namespace dialogs
