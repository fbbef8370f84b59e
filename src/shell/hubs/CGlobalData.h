#pragma once

// The registry through which everything reaches the one instance of each model and request, and the only
// channel from the data to the screens: a reply fills a model and calls update().

#include "model/base/Lazy.h"
#include "model/base/RefreshList.h"

namespace heartwords {
class CSKXinYu;
class CXinyinData;
} // namespace heartwords

namespace media {
class CEPManager;
} // namespace media

namespace model {
struct CAchieveData;
class CBarData;
class CBuyerOneData;
class CCartoonData;
class CDataManager;
class CDownLoadData;
class CFNKCData;
class CFavDLData;
struct CFirstIntroData;
struct CHParentData;
struct CHomeData;
struct CIntrodata;
class CKCFamilyData;
class CKCFavData;
class CKCHomeData;
class CKCMMDTData;
class CKCThemeData;
class CMMDTData;
class CSBKCData;
struct CSubjectKCData;
struct CUserInfo;
struct CVBonusData;
struct CYEHTData;
} // namespace model

namespace sockets {
class CSKActiveness;
class CSKAdv;
class CSKBindOrvikCard;
class CSKBonus;
class CSKBuyCourse;
class CSKCount;
class CSKDengLu;
class CSKEarnPointPrompt;
class CSKEnterpriseCheck;
class CSKEnterpriseUpload;
class CSKFNKC;
class CSKFavChange;
class CSKFavGetAll;
class CSKFeedBack;
class CSKHome;
class CSKInitialize;
class CSKLikeChange;
class CSKLogout;
class CSKMMDT;
class CSKPayCount;
class CSKRegisterBaby1;
class CSKRegisterBabyWithWX;
class CSKRegisterBabyWithWeibo;
class CSKRegisterUser;
class CSKSBKC;
class CSKSMS;
class CSKSMSBind;
class CSKSMSLogin;
class CSKSMSRegister;
class CSKScore;
class CSKShareComplete;
class CSKShareCount;
class CSKStatistics;
class CSKTokenID;
class CSKUnRegister;
class CSKUpdateBaidu;
class CSKYBKC;
class CSKYEHT;
class CSKarticle;
} // namespace sockets

namespace shell {

class CGlobalData {
public:
    static CGlobalData& instance();

    // Creates the requests and the download scheduler, and sets today's date.
    static void onInit();

    // Reads the save file.
    static bool loaddata();

    // Chooses the production server (true) or the test server, and loads the API token.
    static void setprefix_url(bool gate);

    // Ignores anything but a visitor (0) or a registered user (1).
    static void setUserType(int value);

    static void update() { g_functions.run(); }
    static void updateachieveness() { g_achievenessfunc.run(); }

    // The device's date as "2024-03-07".
    static QString localDate();

    static constexpr const char* SAVEFILE = "savefile.dat";

    // The API base, ending in "/", and the API token.
    static QString prefix_url;
    static QString verkey;

    // Today: the device's date until the server has sent its own.
    static QString csv_data;

    // A screen registers once: g_functions.add(this, &Screen::refresh).
    static model::RefreshList g_functions;
    static model::RefreshList g_achievenessfunc;

    // The models. Each is made at its first use and reached with "->".
    static const model::Lazy<model::CDataManager> g_dataManager;
    static const model::Lazy<model::CUserInfo> g_userinfo;
    static const model::Lazy<model::CIntrodata> g_introdata;
    static const model::Lazy<model::CFirstIntroData> g_firstintrodata;
    static const model::Lazy<model::CSubjectKCData> g_subjectkcdata;
    static const model::Lazy<model::CCartoonData> g_cartoondata;
    static const model::Lazy<model::CHomeData> g_homedata;
    static const model::Lazy<model::CDownLoadData> g_dldata;
    static const model::Lazy<model::CFNKCData> g_fnkcdata;
    static const model::Lazy<model::CSBKCData> g_sbkcdata;
    static const model::Lazy<model::CYEHTData> g_yehtdata;
    static const model::Lazy<model::CMMDTData> g_sounddata;
    static const model::Lazy<model::CHParentData> g_hparentdata;
    static const model::Lazy<model::CVBonusData> g_vbonusdata;
    static const model::Lazy<model::CAchieveData> g_achievedata;
    static const model::Lazy<model::CBarData> g_bardata;
    static const model::Lazy<model::CFavDLData> g_favdata;
    static const model::Lazy<model::CKCHomeData> g_kchome;
    static const model::Lazy<model::CKCFamilyData> g_kcfamilydata;
    static const model::Lazy<model::CKCThemeData> g_kcthemedata;
    static const model::Lazy<model::CKCMMDTData> g_kcmmdtdata;
    static const model::Lazy<model::CKCFavData> g_kcfavdata;
    static const model::Lazy<model::CBuyerOneData> g_buyerdata;
    static const model::Lazy<heartwords::CXinyinData> g_xinyudata;

    // Null until onInit(); then they live for the whole run.
    static inline sockets::CSKInitialize* g_skinitialize = nullptr;
    static inline sockets::CSKTokenID* g_sktokenid = nullptr;
    static inline sockets::CSKCount* g_skcount = nullptr;
    static inline sockets::CSKMMDT* g_skmmdt = nullptr;
    static inline sockets::CSKHome* g_skhome = nullptr;
    static inline sockets::CSKRegisterBaby1* g_skregister1 = nullptr;
    static inline sockets::CSKRegisterUser* g_skregisterUser = nullptr;
    static inline sockets::CSKFeedBack* g_skfeedback = nullptr;
    static inline sockets::CSKYBKC* g_skybkc = nullptr;
    static inline sockets::CSKScore* g_skscroe = nullptr;
    static inline sockets::CSKSBKC* g_sksbkc = nullptr;
    static inline sockets::CSKFNKC* g_skfnkc = nullptr;
    static inline media::CEPManager* g_epManager = nullptr;
    static inline sockets::CSKYEHT* g_skyeht = nullptr;
    static inline sockets::CSKAdv* g_adv = nullptr;
    static inline sockets::CSKBonus* g_skbonus = nullptr;
    static inline sockets::CSKarticle* g_skkarticle = nullptr;
    static inline sockets::CSKFavChange* g_skFavChange = nullptr;
    static inline sockets::CSKLikeChange* g_skLikeChange = nullptr;
    static inline sockets::CSKUnRegister* g_skUnRegister = nullptr;
    static inline sockets::CSKPayCount* g_skpaycount = nullptr;
    static inline sockets::CSKRegisterBabyWithWX* g_skregisterwithWx = nullptr;
    static inline sockets::CSKRegisterBabyWithWeibo* g_skregisterwithWeibo = nullptr;
    static inline sockets::CSKShareCount* g_sksharecount = nullptr;
    static inline sockets::CSKShareComplete* g_sksharecomplete = nullptr;
    static inline sockets::CSKActiveness* g_skactiveness = nullptr;
    static inline sockets::CSKSMS* g_sksms = nullptr;
    static inline sockets::CSKSMSBind* g_sksmsbind = nullptr;
    static inline sockets::CSKSMSLogin* g_sksmslogin = nullptr;
    static inline sockets::CSKStatistics* g_skstatistics = nullptr;
    static inline sockets::CSKFavGetAll* g_skfavgetall = nullptr;
    static inline sockets::CSKUpdateBaidu* g_updatebaidu = nullptr;
    static inline sockets::CSKDengLu* g_skdenglu = nullptr;
    static inline sockets::CSKSMSRegister* g_sksmsregister = nullptr;
    static inline sockets::CSKLogout* g_sklogout = nullptr;
    static inline sockets::CSKBuyCourse* g_skbuycourse = nullptr;
    static inline sockets::CSKBindOrvikCard* g_skbindorvikcard = nullptr;
    static inline sockets::CSKEnterpriseUpload* g_skenterpriseupload = nullptr;
    static inline sockets::CSKEnterpriseCheck* g_skenterprisecheck = nullptr;
    static inline heartwords::CSKXinYu* g_skxinyu = nullptr;
    static inline sockets::CSKEarnPointPrompt* g_skearnpoint = nullptr;
};

} // namespace shell
