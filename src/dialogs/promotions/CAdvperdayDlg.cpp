#include "dialogs/promotions/CAdvperdayDlg.h"

#include "dialogs/promotions/CAdCompleteDlg.h"
#include "media/pictures/CLDIcon.h"
#include "model/adverts/CIntrodata.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/pages/CSKEarnPointPrompt.h"
#include "toolkit/controls/MyImageEx.h"

namespace dialogs {

using namespace platform;
using shell::CGlobalData;

void CAdvperdayDlg::showDLG(Container& parent, CloseHandler closeHandler) {
    open<CAdvperdayDlg>(parent, std::move(closeHandler));
}

void CAdvperdayDlg::onStage() {
    BoxPictureDlg::onStage();
    showPicture(CGlobalData::g_introdata->box_prompt_img, "adv_per");
    m_adv->getImage()->addEventListener(TouchEvent::Type, this, &CAdvperdayDlg::onPictureTouch);
}

void CAdvperdayDlg::onPictureTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(m_adv.get(), TouchPhase::Ended);
    if (!touch || touch->cancelled || std::exchange(m_claiming, true))
        return;
    CGlobalData::g_skearnpoint->send(guard(this, &CAdvperdayDlg::onAnswer),
                                     guard(this, [this] { m_claiming = false; }));
}

void CAdvperdayDlg::onAnswer(bool claimed) {
    if (isClosed())
        return;
    if (claimed && parent())
        CAdCompleteDlg::showDLG(*parent());
    closeDialog();
}

} // namespace dialogs
