#pragma once

// The signed-in user or visitor: ids, bindings, balances, badge counts and the babies. Counts are texts, as
// the server sends them.

#include "model/base/CDataBase.h"
#include "model/base/Forward.h"
#include "model/user/CBabyData.h"

#include <vector>

namespace model {

struct CUserInfo : DirtyFlag {
    static constexpr int USERTYPE_CUSTOME = 1;
    static constexpr int USERTYPE_TOURIST = 0;
    static constexpr std::size_t MaximumBabies = 4;
    static constexpr const char* UnknownId = "-1";

    // `name` becomes the nickname. With four babies held, nothing changes.
    void addBaby(const QString& name, const QString& babyname, const QString& birthday, int sex,
                 const QString& sid, const QString& photo = {}, const QString& szvip = {});

    // Edits a baby, or creates the first one, and refreshes the screens.
    void updateBaby(const QString& name, const QString& byname, const QString& birthday, int sex,
                    const QString& photo = {}, int index = 0);

    // The user id with a random digit before each character.
    QString getuidwithPassword() const;
    void updatePath(const QString& url, const QString& diskurl);

    void save(Writer& out) const;
    void load(Reader& in);

    // True once an initialize reply has been applied.
    bool isInit = false;
    bool isBabyInitFailed = false;

    // Red dots.
    bool notice_new = false;
    bool fav_new = false;
    bool download_new = false;
    bool active_new = true;

    // The public number; requests carry `user_ID`.
    QString usercode;
    QString user_ID = UnknownId;

    // An address, or the local path of a photo that was just uploaded.
    QString user_pic;
    int user_type = USERTYPE_TOURIST;

    // The nickname.
    QString nichen;
    QString weiboname;
    QString wxname;
    QString user_Email;
    QString user_phone;
    QString vip;
    bool bindwx = false;
    bool bindweibo = false;

    QString nummsg;
    QString numfav;
    QString numdl;
    QString todaylogin;
    QString point;
    QString numcoupon = "0";
    QString redpocket = "0";
    QString orvikpoint = "0";

    // A newcomer's red bag waits.
    bool bredbag = false;

    // The route of the points tab's first page.
    QString baoheaddress = "needallpoint";

    // The name and picture of the user's community.
    QString enterprisename;
    QString enterpriseulr;

    // Orders by state.
    QString waitPay;
    QString waitSend;
    QString waitReceive;
    QString waitComment;

    // The community's badges: own posts, received, replies and likes.
    QString numpublish = "0";
    QString numreceive = "0";
    QString numreply = "0";
    QString numhitme = "0";

    // Milliseconds; the second is how long a play must last to earn points.
    int wait_time = 25000;
    int wait_time1 = 25000;

    // Screens show the first.
    std::vector<CBabyData> ababy;
};

} // namespace model
