/*
 * Builds the photo source sheet and replaces the base's dark backdrop with one of its own that
 * starts below the title bar. Each of the three buttons closes the sheet, two of them with a fixed
 * text as the result.
 */
#include "dialogs/sheets/CPhotomenudlg.h"

#include "platform/display/Quad.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace dialogs {

using namespace platform;
using toolkit::CPosUtil;

LAYOUT_MEMBERS(CPhotomenudlg, PickerSheet, _btnphotograph, _btnAlbum, _btnCancel)

void CPhotomenudlg::showDLG(Container& parent, CloseHandler closeHandler) {
    open<CPhotomenudlg>(parent, std::move(closeHandler));
}

CPhotomenudlg::CPhotomenudlg() : PickerSheet({290, 400, 228}), m_bkgrey(add<Quad>(1, 1, 0x000000)) {
    // The screen's title bar stays bright, but the clear backdrop still takes its touches.
    m_bkgrey->setAlpha(quad->alpha());
    // Cleared only after its alpha has been copied; the other order would leave both backdrops
    // invisible.
    quad->setAlpha(0);
}

void CPhotomenudlg::onStage() {
    PickerSheet::onStage();
    CPosUtil::setPos(m_bkgrey, 0, 119, CPosUtil::getWidth(), CPosUtil::visibleHeight());
    m_bkgrey->setY(m_bkgrey->y() + CPosUtil::offsetval);

    buildAsset("photomenu");
    // Starting at -1 and one unit wider, the filler still ends at UI_WIDTH.
    addFiller(-1, 200, shell::CQGlobal::UI_WIDTH + 1, 440);
    for (const auto& button : {_btnphotograph, _btnAlbum, _btnCancel})
        button->setHitAreaExtra(20);
    closeOn(_btnphotograph, Camera);
    closeOn(_btnAlbum, Album);
    closeOn(_btnCancel);
    show();
}

} // namespace dialogs
