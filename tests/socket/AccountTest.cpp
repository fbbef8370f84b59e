/*
 * Tests the account requests one by one against a local server: logins, SMS codes, registration,
 * WeChat and Weibo sign-in, uploads, points and logout. Every test starts from an initialized
 * known device with an empty request list. Requests are sent through the shared objects in
 * CGlobalData, and settle lets the replies arrive before callbacks, the user record and the
 * server's list are checked. Counting "initialize" shows whether an action reloaded the account.
 * The last test gathers all that was traced, logged or stored and searches it for secrets.
 */
#include "socket/RequestTest.h"

#include "baselib/settings/Settings.h"
#include "model/storage/CDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/runtime/Files.h"
#include "socket/account/CSKDengLu.h"
#include "socket/account/CSKLogout.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "socket/account/CSKRegisterBabyWithWX.h"
#include "socket/account/CSKRegisterBabyWithWeibo.h"
#include "socket/account/CSKRegisterUser.h"
#include "socket/account/CSKSMS.h"
#include "socket/account/CSKSMSLogin.h"
#include "socket/account/CSKSMSRegister.h"
#include "socket/personal/CSKBindOrvikCard.h"
#include "socket/personal/CSKEnterpriseCheck.h"
#include "socket/personal/CSKEnterpriseUpload.h"
#include "socket/personal/CSKScore.h"
#include "socket/startup/CSKTokenID.h"

namespace sockets {
namespace {

class AccountTest : public RequestTest {
protected:
    void SetUp() override {
        server.makeKnown(Device);
        initialize();
        // Drops the requests of the set-up itself, so that a count of one "initialize" in a test
        // means one reload.
        server.clearRequests();
    }

    // Waits for the SMS request to finish, so the code is known to the server and counts as sent
    // when this returns.
    QString requestCode(const QString& phone) {
        CGlobalData::g_sksms->send(phone, CSKSMS::TYPE_ANY);
        settle();
        return server.smsCode(phone);
    }

    QStringList results;
    // Writes each outcome as code and text, so a refusal with code 3 and the message "no" becomes
    // "3:no" and a success without text "0:".
    const ResultCallback record = [this](int code, const QString& text) {
        results << QString::number(code) + ':' + text;
    };
};

TEST_F(AccountTest, OnlyAnErrorOfZeroIsASuccess) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"("error": 0)", "0:"},      {R"("error": "0")", "0:"},     {R"("error": "")", "0:"},
        {R"("error": "3")", "3:no"},  {R"("error": null)", "-1:no"}, {R"("error": "bad")", "-1:no"},
        {R"("error": 0.5)", "-1:no"}, {R"("other": 0)", "-1:no"},
    };
    // Each case is spliced into an otherwise equal reply. A missing, null, fractional or
    // non-numeric error ends as -1 with the server's message, while a success drops that message.
    for (const auto& [error, result] : cases) {
        // An earlier success leaves the user as a customer, which would hide a failure to set the
        // type, or wrongly count against a refusal.
        user().user_type = model::CUserInfo::USERTYPE_TOURIST;
        server.replaceReply("login_phone", '{' + error + R"(, "message": "no", "content": {}})");
        CGlobalData::g_skdenglu->send(demo::phone, demo::password, record);
        settle();
        // Takes the results and empties the list in one step, ready for the next case.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(result)) << error.data();
        EXPECT_EQ(user().user_type == model::CUserInfo::USERTYPE_CUSTOME, result == "0:") << error.data();
    }
}

TEST_F(AccountTest, OnlyTheTwoTokensGoOutUnencoded) {
    CGlobalData::verkey = "a+b/c==";
    baselib::Settings::current().smsToken = "d+e/f=";
    requestCode("+86/1=");
    // Both tokens keep their +, / and =, while the same characters in the phone are escaped:
    // +86/1= becomes %2B86%2F1%3D.
    EXPECT_THAT(server.lastRequest("send_sms").target.toStdString(),
                testing::AllOf(testing::HasSubstr("&smstoken=d+e/f=&mobile=%2B86%2F1%3D&"),
                               testing::HasSubstr("&token=a+b/c==&")));
    // The middle part of each token is enough to find it, even if its ends were changed.
    EXPECT_FALSE(traced().join('\n').contains("b/c") || traced().join('\n').contains("e/f"));
}

TEST_F(AccountTest, TheNewestSendWins) {
    server.fail("login_phone", {Fault::Held, 1});
    // Its reply is released only after the second send, and a callback from it at that point fails
    // the test.
    CGlobalData::g_skdenglu->send(demo::phone, "wrong", [](int, const QString&) { ADD_FAILURE(); });
    // The hold covers one request. Waiting until the server has the first makes sure that this is
    // the one held.
    ASSERT_TRUE(waitUntil([&] { return server.count("login_phone") == 1; }));
    CGlobalData::g_skdenglu->send(demo::phone, demo::password, record);
    server.release();
    settle();
    EXPECT_THAT(results, ElementsAre("0:"));
    EXPECT_EQ(server.count("initialize"), 0);
}

TEST_F(AccountTest, ACodeCountsOnlyWhileItsSmsIsTheLatestToHaveGoneOut) {
    CSKSMS& sms = *CGlobalData::g_sksms;
    // Nothing has been sent yet, so no code can count.
    EXPECT_FALSE(sms.checksmsvalue("1234"));
    requestCode(demo::phone);
    EXPECT_TRUE(sms.checksmsvalue("1234"));
    EXPECT_FALSE(sms.checksmsvalue(""));

    for (const Fault::Kind kind : {Fault::ErrorReply, Fault::HttpError}) {
        server.fail("send_sms", {.kind = kind, .message = "太频繁"});
        sms.send(demo::phone, CSKSMS::TYPE_ANY, [&](const QString& message) { results << message; });
        // Checked before settle: merely starting a new send already ends the validity of the
        // previous code.
        EXPECT_FALSE(sms.checksmsvalue("1234"));
        settle();
        EXPECT_EQ(sms.state(), CSKSMS::TYPE_FAILED);
    }
    // Two sends failed but only one message arrived. The server's refusal is passed on to the
    // callback, and the HTTP error is not.
    EXPECT_THAT(results, ElementsAre("太频繁"));
}

TEST_F(AccountTest, AnSmsLoginReportsBothOutcomesAndLogoutUndoesIt) {
    const QString code = requestCode(demo::phone);
    std::vector<bool> accepted;
    for (const QString& typed : {QString("wrong"), code}) {
        CGlobalData::g_sksmslogin->send_loginwithmsg(demo::phone, typed, [&](bool ok, const QString& text) {
            accepted.push_back(ok);
            results << text;
        });
        settle();
    }
    EXPECT_THAT(accepted, ElementsAre(false, true));
    EXPECT_THAT(results, ElementsAre(testing::Ne(""), "登录中"));
    // The refused attempt must not reload the account, so two logins make one "initialize".
    EXPECT_EQ(server.count("initialize"), 1);
    EXPECT_EQ(user().user_ID, demo::uid);

    int logouts = 0;
    server.fail("logout", {Fault::ErrorReply, 1});
    // The first logout is refused by the server: the callback stays silent and the user remains.
    // The second succeeds, so the same number serves as the count of callbacks and as the sign
    // that the user is gone.
    for (const int expected : {0, 1}) {
        CGlobalData::g_sklogout->send([&] { ++logouts; });
        settle();
        EXPECT_EQ(logouts, expected);
        EXPECT_EQ(user().user_ID == demo::uid, expected == 0);
    }
}

TEST_F(AccountTest, RegisteringReloadsEveryAccountButNumberOne) {
    const QString phone = "13900139000";
    // The code is requested while the arguments are evaluated, so its SMS has gone out before send
    // runs.
    CGlobalData::g_sksmsregister->send(phone, "a&b=c+d#e", record, CSKSMSRegister::type_register,
                                       requestCode(phone));
    settle();
    EXPECT_EQ(user().user_phone, phone);
    EXPECT_TRUE(server.account(Device).hasPassword("a&b=c+d#e"));

    // From here on the user is number one, whose password change succeeds without a reload. The
    // count therefore stays at the one caused by registering.
    user().user_ID = "1";
    answer("edit_old_password", "null");
    CGlobalData::g_sksmsregister->send_modifypassword(phone, "old", "new", record);
    settle();
    EXPECT_THAT(results, ElementsAre("0:", "0:"));
    EXPECT_EQ(server.count("initialize"), 1);
}

TEST_F(AccountTest, AProfileWithoutABabyGoesOutEmpty) {
    user().nichen = "妈妈";
    // Without a baby the whole profile is sent blank, even the username, although nichen is set.
    user().ababy.clear();
    CGlobalData::g_skregister1->send();
    settle();
    EXPECT_TRUE(
        server.lastRequest("edit_userinfo")
            .target.contains("&username=&baby_name=&baby_birth=&baby_sex=&head_ignore=&urlencode=1&"));
}

TEST_F(AccountTest, WeChatReloadsTheAccountAfterHalfASecondAndWeiboAtOnce) {
    answer("edit_userinfo_wechat", R"({"username": "小鱼", "wechat_name": "wx"})");
    // Set to true so that the test can see it switched off while the reload is pending and
    // restored afterwards.
    runtime().fullScreen = true;
    CGlobalData::g_skregisterwithWx->send("code");
    settle();
    // At 400 ms the names from the reply are already in the user record, but the reload is still
    // to come. The next 100 ms complete the half second.
    advance(400);
    settle();
    EXPECT_EQ(user().wxname, "wx");
    EXPECT_EQ(user().nichen, "小鱼");
    EXPECT_EQ(server.count("initialize"), 0);
    EXPECT_FALSE(runtime().fullScreen);
    advance(100);
    settle();
    EXPECT_EQ(server.count("initialize"), 1);
    EXPECT_TRUE(runtime().fullScreen);

    answer("edit_userinfo_weibo", "{}");
    CGlobalData::g_skregisterwithWeibo->send("7", "access", "refresh");
    // No time is advanced here, so the second reload can't depend on a delay.
    settle();
    EXPECT_EQ(server.count("initialize"), 2);
}

TEST_F(AccountTest, PicturesAreUploadedAsJpegFilesNamedAfterTheUser) {
    // Signing in gives the user ID 10001, from which the file name is made.
    signIn();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    CGlobalData::g_skregisterUser->send(picture);
    CGlobalData::g_skenterpriseupload->send(picture, "春游", {}, {}, {}, true);
    settle();

    for (const auto& [action, field] : {std::pair{"edit_icon", "user_icon"}, {"uploadUserImage", "file"}}) {
        const standin::Request request = server.lastRequest(action);
        ASSERT_EQ(request.uploads.size(), 1) << action;
        EXPECT_EQ(request.uploads[0].fileName, "10001.jpg");
        // FF D8 are the first two bytes of a JPEG file. Only the size is compared after decoding,
        // because JPEG does not keep pixels exactly.
        EXPECT_TRUE(request.upload(field).startsWith("\xFF\xD8"));
        EXPECT_EQ(platform::bitmap::decode(request.upload(field)).size(), picture.size());
    }
    // The arguments passed as {} do not show up as fields, and true is sent as "1".
    const standin::Request::Pairs fields{{"uid", "10001"}, {"title", "春游"}, {"outside", "1"}};
    EXPECT_EQ(server.lastRequest("uploadUserImage").fields, fields);

    // An empty picture still sends the request, but with no file attached.
    CGlobalData::g_skregisterUser->send({});
    settle();
    EXPECT_TRUE(server.lastRequest("edit_icon").uploads.isEmpty());
}

TEST_F(AccountTest, PointsAndCommunitiesReachTheUserRecord) {
    answer("points_total", R"({"is_status": "1", "points_total": 120, "notice_new": "1", "unownreply": "2",
        "unownreplyme": "3", "order_num": {"waitSend": 4}})");
    answer("updateCommunityUid", R"({"community_name": "向日葵", "community_image": "", "info": "欢迎"})");
    user().enterpriseulr = "kept";
    // Clears the flag and the refresh count, so that what is checked below comes from these two
    // replies.
    user().setDirty(false);
    refreshes = 0;
    CGlobalData::g_skscroe->send();
    CGlobalData::g_skenterprisecheck->send(demo::phone, demo::enterpriseNumber, record);
    settle();

    // The number 120 and the nested waitSend end up as text, and unownreply and unownreplyme go to
    // numreceive and numreply.
    EXPECT_THAT((QStringList{user().point, user().numreceive, user().numreply, user().waitSend}),
                ElementsAre("120", "2", "3", "4"));
    EXPECT_TRUE(user().notice_new && !user().fav_new && user().bDirty);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(user().enterprisename, "向日葵");
    // This reply brings no new picture, so the value already stored stays.
    EXPECT_EQ(user().enterpriseulr, "kept");
    EXPECT_THAT(results, ElementsAre("0:欢迎"));
}

TEST_F(AccountTest, NoSecretIsTracedLoggedOrStored) {
    const QString code = requestCode(demo::phone);
    // Sends each kind of secret once. It runs three times, with the server answering, with HTTP
    // errors and with no server at all, since each path may write different text.
    const auto sendAll = [&] {
        CGlobalData::g_sksmslogin->send_loginwithmsg(demo::phone, code, {});
        CGlobalData::g_skdenglu->send(demo::phone, demo::password, {});
        CGlobalData::g_sksmsregister->send_modify(demo::phone, "hushNew", {}, code);
        CGlobalData::g_skbindorvikcard->send(demo::cardNumber, demo::cardPassword, {});
        CGlobalData::g_skregisterwithWx->send("hushCode");
        CGlobalData::g_skregisterwithWeibo->send("7", "hushAccess", "hushRefresh");
        CGlobalData::g_sktokenid->send();
        // The next request uses g_sksmsregister again, so the first one is given time to finish
        // before it.
        settle();
        CGlobalData::g_sksmsregister->send_modifypassword(demo::phone, "hushOld", "hush & more", {});
        initialize();
    };
    sendAll();
    server.fail("/api/", {Fault::HttpError});
    sendAll();
    // A network error's own text can hold the address.
    server.stop();
    sendAll();
    // Writes out what is still held in memory, so that the file search below covers it.
    CGlobalData::g_dataManager->save();

    QString written = traced().join('\n');
    for (const QString& file : platform::files::list(storagePath()))
        written += QString::fromUtf8(platform::files::read(storagePath(file)).value());
    // These two finds prove that requests do reach the trace and the log. Without them, the search
    // for secrets could pass on empty text.
    EXPECT_TRUE(written.contains("action=login_phone"));
    EXPECT_TRUE(logText().contains("action=sendDevice"));
    const standin::Options options;
    // The common start "hush" covers all the made-up values at once, and "%20more" catches the
    // tail of the encoded password if only its beginning were masked. The code is searched with
    // its parameter name, as its bare digits could occur elsewhere by chance.
    for (const QString& secret : QStringList{options.apiToken, options.smsToken, demo::password,
                                             demo::cardPassword, "smscode=" + code, "hush", "%20more"})
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
}

} // namespace
} // namespace sockets
