#include "dialogs/promotions/BoxPictureDlg.h"

#include "media/pictures/CLDIcon.h"
#include "media/pictures/CLoadFile.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKStatistics.h"
#include "toolkit/layoutbuilder/Layout.h"

namespace dialogs {

LAYOUT_MEMBERS(BoxPictureDlg, CEffectDlg, _btnclose)

void BoxPictureDlg::showPicture(const QString& url, const QString& kind) {
    m_adv = std::make_shared<media::CLDIcon>(501, 600);
    m_adv->loadres(url, media::CLoadFile::saveName(kind, ".png"));
    buildAsset("advperday");
    asset->addChildAt(m_adv, 0);
    closeOn(_btnclose);
    _btnclose->setHitAreaExtra(50);
    shell::CGlobalData::g_skstatistics->advsend();
    popIn();
}

} // namespace dialogs
