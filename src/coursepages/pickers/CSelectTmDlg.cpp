/*
 * Shows the download sheet for a course and closes it with the ids that the pager collects from
 * its pages. The sheet keeps its own Course, from which the pager is built once the sheet is on
 * the stage.
 */
#include "coursepages/pickers/CSelectTmDlg.h"

#include "coursepages/pickers/EpisodePager.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/layoutbuilder/Layout.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursepages {

using toolkit::CPosUtil;

namespace {

// In base units.
constexpr double SheetHeight = 579;
constexpr double PagerTop = 103;

} // namespace

LAYOUT_MEMBERS(CSelectTmDlg, dialogs::CUpEffectDlg, _btnclose, _btndownloadall, _btndowncenter)

void CSelectTmDlg::showDLG(platform::Container& parent, const Course& course, CloseHandler closeHandler) {
    open<CSelectTmDlg>(parent, std::move(closeHandler), course);
}

void CSelectTmDlg::show() {
    slideUpBy(SheetHeight * CPosUtil::scalex);
}

// The layout has to be built first, because the lines after it use asset and the button members.
void CSelectTmDlg::onStage() {
    CUpEffectDlg::onStage();
    buildAsset("download");
    m_pager = asset->add<CListNavigator>(m_course);
    CPosUtil::setPos(m_pager, 0, PagerTop);

    _btnclose->setHitAreaExtra(20);
    closeOn(_btnclose);
    closeOn(_btndowncenter, QStringList());
    // The ticks are read at the tap, so this needs a handler of its own instead of a fixed result
    // as with closeOn.
    _btndownloadall->addEventListener(toolkit::ButtonEx::Triggered, this,
                                      [this] { closeWith(m_pager->getselect()); });
    show();
}

void CSelectTmDlg::onRemoveStage() {
    CUpEffectDlg::onRemoveStage();
    m_pager.reset();
}

} // namespace coursepages
