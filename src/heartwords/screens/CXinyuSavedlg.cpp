/*
 * Opens a dialog with two buttons, each of which closes it with its own result for the close
 * handler.
 */
#include "heartwords/screens/CXinyuSavedlg.h"

#include "heartwords/screens/Geometry.h"
#include "platform/display/Quad.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace heartwords {
namespace {

constexpr int ButtonRise = 150;
constexpr double TouchMargin = 40;

} // namespace

LAYOUT_MEMBERS(CXinyuSavedlg, dialogs::CEffectDlg, _btnback, _btnsave)

std::shared_ptr<CXinyuSavedlg> CXinyuSavedlg::showDLG(Container& parent, CloseHandler closeHandler) {
    return open<CXinyuSavedlg>(parent, std::move(closeHandler));
}

void CXinyuSavedlg::onStage() {
    CEffectDlg::onStage();
    quad->setAlpha(0);
    // The buttons are used after this step, as nothing earlier in this class sets them.
    buildAsset("xinyusave");
    asset->setPosition(0, toolkit::CPosUtil::offsetval);
    // Measured from the stage's bottom, so the button follows the screen height.
    _btnsave->setY(aboveBottom(ButtonRise));
    _btnsave->setHitAreaExtra(TouchMargin);
    _btnback->setHitAreaExtra(TouchMargin);
    closeOn(_btnsave, QString(Save));
    closeOn(_btnback, QString(""));
}

} // namespace heartwords
