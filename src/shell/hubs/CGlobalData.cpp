#include "shell/hubs/CGlobalData.h"

#include "baselib/core/CSingleton.h"
#include "baselib/settings/Settings.h"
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

#include <QUrl>

namespace shell {

using namespace model;

QString CGlobalData::prefix_url;
QString CGlobalData::verkey;
QString CGlobalData::csv_data;
RefreshList CGlobalData::g_functions;
RefreshList CGlobalData::g_achievenessfunc;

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

CGlobalData& CGlobalData::instance() {
    return baselib::CSingleton::getInstanceOrCreate<CGlobalData>();
}

void CGlobalData::onInit() {
    CLog::instance().traceLog("model::CGlobalData", "CGlobalData onInit");
    csv_data = localDate();
}

bool CGlobalData::loaddata() {
    g_dataManager->load();
    return true;
}

void CGlobalData::setprefix_url(bool gate) {
    const baselib::Settings& settings = baselib::Settings::current();
    prefix_url = gate ? settings.apiBase
                      : QUrl(settings.apiBase).resolved(QUrl("/web/orvikonline/v3/api/")).toString();
    verkey = settings.apiToken;
}

void CGlobalData::setUserType(int value) {
    if (value == CUserInfo::USERTYPE_TOURIST || value == CUserInfo::USERTYPE_CUSTOME)
        g_userinfo->user_type = value;
}

QString CGlobalData::localDate() {
    return platform::Clock::wallTime().date().toString(Qt::ISODate);
}

} // namespace shell
