// The personal centre: profile, pictures, feedback, activeness and the enterprise zone.

#include "standin/Demo.h"
#include "standin/api/Actions.h"
#include "standin/api/Records.h"

#include <QDate>

namespace standin {

namespace {

// Pairs each request parameter with the account member it sets, so a further text field needs only
// another pair.
QJsonValue editProfile(Call& call) {
    constexpr std::pair<const char*, QString Account::*> fields[] = {{"username", &Account::nickname},
                                                                     {"baby_name", &Account::babyName},
                                                                     {"baby_birth", &Account::babyBirth},
                                                                     {"baby_sex", &Account::babySex}};
    Account& account = call.account();
    // Skipping the registration sends every value empty.
    for (const auto& [name, member] : fields) {
        // An empty value keeps what the account has. With the nickname "A" stored, an empty
        // "username" leaves "A", so this action cannot clear a field.
        if (!call.parameter(name).isEmpty())
            account.*member = call.parameter(name);
    }
    // Three cases: empty keeps the setting, "1" turns it on and any other text turns it off.
    if (!call.parameter("head_ignore").isEmpty())
        account.skipsOpenings = call.parameter("head_ignore") == "1";
    // Set even when no value was given, so a device whose user skipped the registration counts as
    // known too.
    call.device().known = true;
    return call.withStatus({{"prompt", ""}});
}

QJsonValue editIcon(Call& call) {
    require(!call.request.field("uid").isEmpty(), "上传的内容不完整");
    const QByteArray picture = call.request.upload("user_icon");
    // Without a picture both icons stay as they are, and the reply is still a success, with an
    // empty prompt.
    if (picture.isEmpty())
        return call.withStatus({{"prompt", ""}});
    // Type "1" replaces the baby's icon, any other type the user's own.
    Account& account = call.account();
    (call.parameter("type") == "1" ? account.babyIcon : account.icon) = call.state.addUpload(picture);
    return call.withStatus({{"prompt", "头像已更新"}});
}

QJsonValue publishPhoto(Call& call) {
    require(!call.request.field("uid").isEmpty(), "上传的内容不完整");
    const QByteArray picture = call.request.upload("file");
    // The record is added even without a picture, then with an empty path. badgeFields counts
    // these records by uid for its "unpublic" figure, so the uid must be stored under this key.
    call.state.addRecord("photos",
                         {{"uid", call.account().uid},
                          {"title", call.request.field("title")},
                          {"outside", call.request.field("outside")},
                          {"name", call.parameter("name")},
                          {"date", call.parameter("date")},
                          {"picture", picture.isEmpty() ? QString() : call.state.addUpload(picture)}});
    return "发布成功";
}

QJsonValue feedback(Call& call) {
    // Only the message is required; the contact may be empty.
    require(!call.parameter("message").isEmpty(), "请填写反馈内容");
    call.state.addRecord("feedback", {{"uid", call.account().uid},
                                      {"message", call.parameter("message")},
                                      {"contact", call.parameter("contact")}});
    return call.withStatus();
}

QJsonValue joinEnterprise(Call& call) {
    require(call.parameter("cmp_sid") == demo::enterpriseNumber, "未找到对应企业");
    Account& account = call.account();
    const QString phone = call.parameter("phone");
    // There are two ways to prove the phone. Without a code it must be both the number registered
    // with the enterprise and the account's own; with a code any number will do that passes the
    // SMS check.
    if (call.parameter("smscode").isEmpty()) {
        require(phone == demo::phone && phone == account.phone, "请先验证您在企业登记的手机号");
    } else {
        // The check has to come before the code is spent, since it needs the code still in place.
        call.requireSmsCode(phone);
        call.sms.spend(phone);
    }
    // Must precede the reply: enterpriseFields reads this member and would send an empty name and
    // picture for an account that has not joined yet.
    account.enterprise = demo::enterpriseNumber;
    return merged(enterpriseFields(call, account), {{"info", QString("欢迎加入") + demo::enterpriseName}});
}

// From 0 to 100.
int activeness(const Account& account) {
    // Logins give 5 points each, but only the first four count; plays and comments give 4 each.
    // Six logins and ten plays make 5 * 4 + 4 * 10 = 60. Logins alone end at 20, and with them 20
    // plays or comments reach the limit of 100.
    const int learning = account.videosPlayed + account.soundsPlayed + account.commentsWritten;
    return std::min(100, 5 * std::min(account.logins, 4) + 4 * learning);
}

// The note turns from encouragement to praise at a score of 50, for example at two logins and ten
// plays: 10 + 40.
QJsonObject dayRecord(const QDate& date, const Account& account) {
    const int score = activeness(account);
    return {{"date", date.toString("yyyy年M月d日")},
            {"activeness", text(score)},
            {"login_num", text(account.logins)},
            {"video_num", text(account.videosPlayed)},
            {"music_num", text(account.soundsPlayed)},
            {"comment_num", text(account.commentsWritten)},
            {"list_note", score >= 50 ? "宝贝今天学得真棒，继续加油！" : "陪宝贝听个故事吧，每天进步一点点"}};
}

QJsonValue recentActiveness(Call& call) {
    const Account& account = call.account();
    // Read once, so that the two day records stay one day apart even if midnight passes meanwhile.
    // Yesterday's record is built from a default account, not from the user's counters.
    const QDate now = QDate::currentDate();
    QJsonArray played;
    // Ids that the catalogue does not know are skipped, so the list can be shorter than the
    // account's.
    for (const QString& id : account.recentlyPlayed) {
        if (const Item* item = call.catalogue.item(id))
            played << itemRecord(call, *item);
    }
    // The stand-in keeps no history: everything counts for today.
    return call.withStatus(
        {{"recent_activeness", QJsonArray{dayRecord(now.addDays(-1), {}), dayRecord(now, account)}},
         {"look_area", played}});
}

// Uses the same formula as today's entry in recentActiveness, so the two figures agree.
QJsonValue stats(Call& call) {
    return QJsonObject{{"activeness", text(activeness(call.account()))}};
}

constexpr Action actions[] = {
    {"usercenter.php", "edit_userinfo", editProfile},
    {"usercenter.php", "edit_icon", editIcon, "POST"},
    {"usercenter.php", "uploadUserImage", publishPhoto, "POST"},
    {"usercenter.php", "feedback", feedback},
    {"usercenter.php", "get_recent_activeness", recentActiveness},
    {"home.php", "updateCommunityUid", joinEnterprise},
    {"index.php", "stats", stats},
};

} // namespace

Actions profileActions() {
    return actions;
}

} // namespace standin
