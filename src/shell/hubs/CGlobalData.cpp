/*
 * Defines the shared state in which models, requests and screens meet, all of it static, so that
 * calls need no object. The models come into being one by one at their first use, whereas the
 * request objects are made together in onInit() and are null before it. Server base and token are
 * filled as a pair by setprefix_url(). Changes reach the screens through two separate refresh
 * lists; setUserType() and setprefix_url() call neither, so a caller that wants a redraw runs
 * update() itself.
 */
#include "shell/hubs/CGlobalData.h"

#include "baselib/core/CSingleton.h"
#include "baselib/settings/Settings.h"
#include "heartwords/requests/CSKXinYu.h"
#include "media/download/CEPManager.h"
#include "model/adverts/CFirstIntroData.h"
#include "model/adverts/CIntrodata.h"
#include "model/catalogues/CBuyerOneData.h"
#include "model/catalogues/CCartoonData.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCFavData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/CKCThemeData.h"
#include "model/downloads/CDownLoadData.h"
#include "model/home/CBarData.h"
#include "model/home/CHomeData.h"
#include "model/home/CKCHomeData.h"
#include "model/legacy/CFNKCData.h"
#include "model/legacy/CFavDLData.h"
#include "model/legacy/CMMDTData.h"
#include "model/legacy/CSBKCData.h"
#include "model/legacy/CSubjectKCData.h"
#include "model/parenting/CHParentData.h"
#include "model/parenting/CYEHTData.h"
#include "model/storage/CDataManager.h"
#include "model/user/CAchieveData.h"
#include "model/user/CUserInfo.h"
#include "model/user/CVBonusData.h"
#include "platform/clock/Clock.h"
#include "shell/hubs/CLog.h"
#include "socket/account/CSKDengLu.h"
#include "socket/account/CSKLogout.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "socket/account/CSKRegisterBabyWithWX.h"
#include "socket/account/CSKRegisterBabyWithWeibo.h"
#include "socket/account/CSKRegisterUser.h"
#include "socket/account/CSKSMS.h"
#include "socket/account/CSKSMSBind.h"
#include "socket/account/CSKSMSLogin.h"
#include "socket/account/CSKSMSRegister.h"
#include "socket/account/CSKUnRegister.h"
#include "socket/articles/CSKFavChange.h"
#include "socket/articles/CSKHome.h"
#include "socket/articles/CSKLikeChange.h"
#include "socket/articles/CSKYEHT.h"
#include "socket/articles/CSKarticle.h"
#include "socket/courses/CSKBuyCourse.h"
#include "socket/courses/CSKFNKC.h"
#include "socket/courses/CSKFavGetAll.h"
#include "socket/courses/CSKMMDT.h"
#include "socket/courses/CSKPayCount.h"
#include "socket/courses/CSKSBKC.h"
#include "socket/courses/CSKUpdateBaidu.h"
#include "socket/courses/CSKYBKC.h"
#include "socket/pages/CSKActiveness.h"
#include "socket/pages/CSKAdv.h"
#include "socket/pages/CSKBonus.h"
#include "socket/pages/CSKEarnPointPrompt.h"
#include "socket/personal/CSKBindOrvikCard.h"
#include "socket/personal/CSKEnterpriseCheck.h"
#include "socket/personal/CSKEnterpriseUpload.h"
#include "socket/personal/CSKFeedBack.h"
#include "socket/personal/CSKScore.h"
#include "socket/startup/CSKInitialize.h"
#include "socket/startup/CSKTokenID.h"
#include "socket/statistics/CSKCount.h"
#include "socket/statistics/CSKShareComplete.h"
#include "socket/statistics/CSKShareCount.h"
#include "socket/statistics/CSKStatistics.h"

#include <QUrl>

namespace shell {

using namespace model;

namespace {

// Never freed, so that a late reply always finds its request.
template <class... Objects>
void create(Objects*&... fields) {
    ((fields = new Objects), ...);
}

} // namespace

// Empty until setprefix_url() has run, as is verkey, so that call must come before a request
// address is built from them.
QString CGlobalData::prefix_url;
QString CGlobalData::verkey;
// Empty until onInit() puts the device's date here.
QString CGlobalData::csv_data;
// update() runs this list and updateachieveness() the next one. A screen that needs both kinds of
// refresh has to register in both.
RefreshList CGlobalData::g_functions;
RefreshList CGlobalData::g_achievenessfunc;

// With constinit the compiler rejects an initialiser that would have to run at start-up, so each
// Lazy is ready before dynamic initialisers in other source files can reach it. The const covers
// the Lazy alone: the model behind "->" can still be changed, as setUserType() does.
constinit const Lazy<CDataManager> CGlobalData::g_dataManager = Lazy<CDataManager>::single();
constinit const Lazy<CUserInfo> CGlobalData::g_userinfo = Lazy<CUserInfo>::single();
constinit const Lazy<CIntrodata> CGlobalData::g_introdata = Lazy<CIntrodata>::single();
constinit const Lazy<CFirstIntroData> CGlobalData::g_firstintrodata = Lazy<CFirstIntroData>::single();
constinit const Lazy<CSubjectKCData> CGlobalData::g_subjectkcdata = Lazy<CSubjectKCData>::single();
constinit const Lazy<CCartoonData> CGlobalData::g_cartoondata = Lazy<CCartoonData>::single();
constinit const Lazy<CHomeData> CGlobalData::g_homedata = Lazy<CHomeData>::single();
constinit const Lazy<CDownLoadData> CGlobalData::g_dldata = Lazy<CDownLoadData>::single();
constinit const Lazy<CFNKCData> CGlobalData::g_fnkcdata = Lazy<CFNKCData>::single();
constinit const Lazy<CSBKCData> CGlobalData::g_sbkcdata = Lazy<CSBKCData>::single();
constinit const Lazy<CYEHTData> CGlobalData::g_yehtdata = Lazy<CYEHTData>::single();
constinit const Lazy<CMMDTData> CGlobalData::g_sounddata = Lazy<CMMDTData>::single();
constinit const Lazy<CHParentData> CGlobalData::g_hparentdata = Lazy<CHParentData>::single();
constinit const Lazy<CVBonusData> CGlobalData::g_vbonusdata = Lazy<CVBonusData>::single();
constinit const Lazy<CAchieveData> CGlobalData::g_achievedata = Lazy<CAchieveData>::single();
constinit const Lazy<CBarData> CGlobalData::g_bardata = Lazy<CBarData>::single();
constinit const Lazy<CFavDLData> CGlobalData::g_favdata = Lazy<CFavDLData>::single();
constinit const Lazy<CKCHomeData> CGlobalData::g_kchome = Lazy<CKCHomeData>::single();
constinit const Lazy<CKCFamilyData> CGlobalData::g_kcfamilydata = Lazy<CKCFamilyData>::single();
constinit const Lazy<CKCThemeData> CGlobalData::g_kcthemedata = Lazy<CKCThemeData>::single();
constinit const Lazy<CKCMMDTData> CGlobalData::g_kcmmdtdata = Lazy<CKCMMDTData>::single();
constinit const Lazy<CKCFavData> CGlobalData::g_kcfavdata = Lazy<CKCFavData>::single();
constinit const Lazy<CBuyerOneData> CGlobalData::g_buyerdata = Lazy<CBuyerOneData>::single();
constinit const Lazy<heartwords::CXinyinData> CGlobalData::g_xinyudata =
    Lazy<heartwords::CXinyinData>::single();

CGlobalData& CGlobalData::instance() {
    return baselib::CSingleton::getInstanceOrCreate<CGlobalData>();
}

// Call it once, before a request pointer is used. A second run would point the fields at new
// objects while work already begun carries on in the old ones, and would put the device's date
// over one the server had sent.
void CGlobalData::onInit() {
    CLog::instance().traceLog("model::CGlobalData", "CGlobalData onInit");
    // The class of each object comes from the declared type of its pointer. A new request
    // therefore needs a field in the header, its include above and its name in this list; left out
    // here, it stays null. The comma fold builds from left to right, so a constructor that reads a
    // field further right still finds null.
    create(g_skinitialize, g_sktokenid, g_skcount, g_skmmdt, g_skhome, g_skregister1, g_skregisterUser,
           g_skfeedback, g_skybkc, g_skscroe, g_sksbkc, g_skfnkc, g_epManager, g_skyeht, g_adv, g_skbonus,
           g_skkarticle, g_skFavChange, g_skLikeChange, g_skUnRegister, g_skpaycount, g_skregisterwithWx,
           g_skregisterwithWeibo, g_sksharecount, g_sksharecomplete, g_skactiveness, g_sksms, g_sksmsbind,
           g_sksmslogin, g_skstatistics, g_skfavgetall, g_updatebaidu, g_skdenglu, g_sksmsregister,
           g_sklogout, g_skbuycourse, g_skbindorvikcard, g_skenterpriseupload, g_skenterprisecheck, g_skxinyu,
           g_skearnpoint);
    csv_data = localDate();
}

// The result is fixed at true and tells nothing about what was read.
bool CGlobalData::loaddata() {
    g_dataManager->load();
    return true;
}

void CGlobalData::setprefix_url(bool gate) {
    const baselib::Settings& settings = baselib::Settings::current();
    // The leading "/" makes this path replace the whole path of apiBase, while scheme, host and
    // port stay: a base whose path is "/a/b/" loses "/a/b/" entirely. With gate set, apiBase is
    // used exactly as configured, so it must itself end in "/".
    prefix_url = gate ? settings.apiBase
                      : QUrl(settings.apiBase).resolved(QUrl("/web/orvikonline/v3/api/")).toString();
    // Both choices of server use the same token.
    verkey = settings.apiToken;
}

void CGlobalData::setUserType(int value) {
    // A value such as 2 falls through, and the user keeps the type set before.
    if (value == CUserInfo::USERTYPE_TOURIST || value == CUserInfo::USERTYPE_CUSTOME)
        g_userinfo->user_type = value;
}

QString CGlobalData::localDate() {
    // ISO format pads month and day to two digits, so for four-digit years comparing two such
    // texts also orders them by date.
    return platform::Clock::wallTime().date().toString(Qt::ISODate);
}

} // namespace shell
