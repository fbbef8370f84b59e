// Who the device and the user are: the first request of a run, signing in and out, passwords and SMS codes.

#include "standin/api/Actions.h"
#include "standin/api/Records.h"

namespace standin {

namespace {

constexpr int registrationPoints = 100;
constexpr int loginPoints = 5;
constexpr char defaultNickname[] = "云豚粉";

QJsonObject dailyBox(const Call& call, const Account& account) {
    const bool done = account.boxSeenOn == today() || account.boxClaimedOn == today();
    return {{"box_prompt_img", call.url("/pictures/box-closed.png")},
            {"box_prompt_success_img", call.url("/pictures/box-open.png")},
            {"box_prompt_url", call.signedPage("html/#/needallpoint")},
            {"box_prompt_used", flag(done)}};
}

QJsonObject baby(const Call& call, const Account& account) {
    return {{"baby_id", "b" + account.uid},
            {"baby_name", account.babyName},
            {"baby_birth", account.babyBirth.isEmpty() ? today() : account.babyBirth},
            {"baby_sex", account.babySex.isEmpty() ? "0" : account.babySex},
            {"icon", call.url(account.babyIcon)}};
}

// Which bars surround the pages that the application does not know by itself. A page without the tab bar is
// an article, unless it is also listed as having no comment bar or no title bar.
QJsonObject pageRules() {
    const QStringList plain{"about.html", "wechat_share.html", "shipping_address.php", "notice", "order.php",
                            "share.php",  "wxhb.html",         "monthly.php"};
    const QStringList goods{"goods.php?flag=goods_detail"};
    return {{"app_bar_filter", QJsonArray::fromStringList(plain + goods + QStringList{"article.php"})},
            {"app_comment_bar", QJsonArray::fromStringList(plain)},
            {"app_title_bar", QJsonArray::fromStringList(goods + QStringList{"goods.php?flag=index"})},
            {"app_url_white", QJsonArray{webFolder}},
            {"app_url_black", QJsonArray{"outside.example"}}};
}

QJsonObject knownDeviceFields(const Call& call, const Account& account) {
    QJsonArray tabs;
    for (const Entry& topic : call.catalogue.topics)
        tabs << QJsonObject{{"name", topic.title},
                            {"address", call.signedPage("html/#/cinfolist?tid=" + topic.id)}};
    // Colours without buttons leave the application's own four tabs in place.
    const QJsonArray bar{QJsonObject{{"name", "backgroundcolor"}, {"image", "F9F9F9"}},
                         QJsonObject{{"name", "topline"}, {"image", "DCDDDD"}}};
    return merged(pageRules(), {{"box_prompt", dailyBox(call, account)},
                                {"first_tip", bar},
                                {"parenting_type2", tabs},
                                {"first_interface", "needallpoint"},
                                {"user_baby", baby(call, account)},
                                {"user_v_image1", ""}});
}

QJsonValue initialize(Call& call) {
    require(!call.parameter("device_id").isEmpty(), "缺少设备编号");
    const bool known = call.device().known;
    Account& account = call.state.accountOfDevice(call.parameter("device_id"));
    ++account.logins;

    // The newest version is the client's own, so that it is never asked to update.
    const QJsonObject version{{"serial", call.parameter("ver")}, {"url", call.page("html/about.html")}};
    QJsonObject content{{"initializtion", flag(known)},
                        {"phoneno", account.phone},
                        {"usercode", "8" + account.uid},
                        {"redpocket", "0"},
                        {"server_time", today()},
                        {"new_redbag", flag(account.hasNewcomerReward)},
                        {"wait_time", "25"},
                        {"wait_point_time", "25"},
                        {"today_login_point", text(loginPoints)},
                        {"wechat_binding", flag(!account.weChatName.isEmpty())},
                        {"weibo_binding", flag(!account.weiboUid.isEmpty())},
                        {"head_ignore", flag(account.skipsOpenings)},
                        {"wx_start", "0"},
                        {"latest_ver", version}};
    for (const auto fields : {profileFields, enterpriseFields, badgeFields})
        content = merged(content, fields(call, account));
    return known ? merged(content, knownDeviceFields(call, account)) : content;
}

QString mobileNumber(const Call& call, const char* parameter = "mobile") {
    const QString number = call.parameter(parameter);
    const bool digits =
        std::all_of(number.begin(), number.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    require(digits && number.size() == 11 && number.startsWith('1'), "手机号码格式有误");
    return number;
}

QString newPassword(const Call& call) {
    const QString password = call.parameter("password");
    require(password.size() >= 6 && password.size() <= 20, "密码应为6-20位");
    return password;
}

Account& accountOfPhone(const Call& call) {
    Account* account = call.state.findAccount(&Account::phone, mobileNumber(call));
    require(account, "该手机号尚未注册");
    return *account;
}

void enrol(Account& account) {
    if (account.registered)
        return;
    account.registered = true;
    account.points += registrationPoints;
    if (account.nickname.isEmpty())
        account.nickname = defaultNickname;
}

// A visitor keeps what they have collected when they register.
Account& accountForNewcomer(const Call& call) {
    return call.account().registered ? call.state.addAccount() : call.account();
}

QJsonObject signIn(const Call& call, Account& account) {
    enrol(account);
    call.device().uid = account.uid;
    call.device().known = true;
    return profileFields(call, account);
}

QJsonValue sendSms(Call& call) {
    require(call.parameter("smstoken") == call.options.smsToken, "短信服务验证失败");
    call.sms.send(mobileNumber(call), call.parameter("type"));
    return QJsonObject{{"info", "验证码已发送"}};
}

QJsonValue loginWithPassword(Call& call) {
    Account& account = accountOfPhone(call);
    require(account.hasPassword(call.parameter("password")), "手机号或密码错误");
    return signIn(call, account);
}

QJsonValue loginWithCode(Call& call) {
    const QString mobile = mobileNumber(call);
    call.requireSmsCode(mobile);
    call.sms.spend(mobile);
    Account* existing = call.state.findAccount(&Account::phone, mobile);
    Account& account = existing ? *existing : accountForNewcomer(call);
    account.phone = mobile;
    return signIn(call, account);
}

QJsonValue registerMobile(Call& call) {
    const QString mobile = mobileNumber(call);
    const bool binding = call.parameter("type") == "2";
    call.requireSmsCode(mobile);
    const Account* owner = call.state.findAccount(&Account::phone, mobile);
    require(!owner || (binding && owner == &call.account()), "该手机号已被注册");
    const bool keepsPassword = binding && call.parameter("password").isEmpty();
    const QString password = keepsPassword ? QString() : newPassword(call);

    call.sms.spend(mobile);
    Account& account = binding ? call.account() : accountForNewcomer(call);
    account.phone = mobile;
    if (!keepsPassword)
        account.setPassword(password);
    return signIn(call, account);
}

QJsonValue resetPassword(Call& call) {
    Account& account = accountOfPhone(call);
    call.requireSmsCode(account.phone);
    require(call.parameter("password") == call.parameter("re_password"), "两次输入的密码不一致");
    account.setPassword(newPassword(call));
    call.sms.spend(account.phone);
    return call.withStatus({{"info", "密码已重置"}});
}

QJsonValue changePassword(Call& call) {
    // The application names the account by its user id, and leaves the number empty.
    Account& account = call.parameter("mobile").isEmpty() ? call.account() : accountOfPhone(call);
    require(account.hasPassword(call.parameter("old_password")), "原密码错误");
    account.setPassword(newPassword(call));
    return call.withStatus({{"info", "密码已修改"}});
}

QJsonValue bindPhone(Call& call) {
    const QString mobile = mobileNumber(call, "phone_number");
    const Account* owner = call.state.findAccount(&Account::phone, mobile);
    require(!owner || owner == &call.account(), "该手机号已被注册");
    call.account().phone = mobile;
    return signIn(call, call.account());
}

// A signed-in user binds the outside identity; a visitor signs in with it.
QJsonObject signInThrough(const Call& call, QString Account::*binding, const QString& identity) {
    Account* owner = call.state.findAccount(binding, identity);
    Account& current = call.account();
    require(!owner || owner == &current || !current.registered, "该账号已绑定其他用户");
    if (owner)
        return signIn(call, *owner);
    current.*binding = identity;
    return signIn(call, current);
}

QJsonValue weChatSignIn(Call& call) {
    require(!call.parameter("code").isEmpty(), "微信授权失败");
    // Authorisation codes differ every time; they all stand for the same person.
    return signInThrough(call, &Account::weChatName, "小海豚妈妈");
}

QJsonValue weiboSignIn(Call& call) {
    require(!call.parameter("weibo_uid").isEmpty() && !call.parameter("access_token").isEmpty(),
            "微博授权失败");
    return signInThrough(call, &Account::weiboUid, call.parameter("weibo_uid"));
}

QJsonValue unbind(Call& call) {
    const QString type = call.parameter("type_id");
    require(type == "1" || type == "2", "未知的绑定类型");
    (type == "1" ? call.account().weChatName : call.account().weiboUid).clear();
    return call.withStatus();
}

QJsonValue logout(Call& call) {
    Device& device = call.device();
    if (call.state.accounts[device.visitorUid].registered)
        device.visitorUid = call.state.addAccount().uid;
    // One daily box a day is enough for one person.
    call.state.accounts[device.visitorUid].boxSeenOn = call.account().boxSeenOn;
    device.uid = device.visitorUid;
    return QJsonObject{{"is_status", "0"}};
}

constexpr Action actions[] = {
    {"index.php", "initialize", initialize},
    {"index.php", "sendDevice", [](Call&) { return QJsonValue(QJsonObject()); }},
    {"api.php", "send_sms", sendSms},
    {"usercenter.php", "login_phone", loginWithPassword},
    {"usercenter.php", "login_code_phone", loginWithCode},
    {"usercenter.php", "register_mobile", registerMobile},
    {"usercenter.php", "edit_password", resetPassword},
    {"usercenter.php", "edit_old_password", changePassword},
    {"usercenter.php", "bind_phone_number", bindPhone},
    {"usercenter.php", "edit_userinfo_wechat", weChatSignIn},
    {"usercenter.php", "edit_userinfo_weibo", weiboSignIn},
    {"usercenter.php", "unset_bind", unbind},
    {"usercenter.php", "logout", logout},
};

} // namespace

Actions accountActions() {
    return actions;
}

} // namespace standin
