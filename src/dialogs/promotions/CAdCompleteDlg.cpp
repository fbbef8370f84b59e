#include "dialogs/promotions/CAdCompleteDlg.h"

#include "model/adverts/CIntrodata.h"
#include "shell/hubs/CGlobalData.h"

namespace dialogs {

void CAdCompleteDlg::showDLG(platform::Container& parent, CloseHandler closeHandler) {
    open<CAdCompleteDlg>(parent, std::move(closeHandler));
}

void CAdCompleteDlg::onStage() {
    BoxPictureDlg::onStage();
    showPicture(shell::CGlobalData::g_introdata->box_prompt_success_img, "adv_percmp");
}

} // namespace dialogs
