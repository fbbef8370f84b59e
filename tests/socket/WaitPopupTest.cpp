/*
 * Checks that six requests close the wait popup after every outcome tried here, and with the right
 * code. Each row of the table is sent through closingCode under two successful replies and four
 * faults.
 */
#include "socket/RequestTest.h"

#include "dialogs/notices/CInfomation.h"
#include "shell/hubs/CQApp.h"
#include "socket/account/CSKRegisterBaby1.h"
#include "socket/account/CSKRegisterBabyWithWX.h"
#include "socket/account/CSKRegisterBabyWithWeibo.h"
#include "socket/account/CSKRegisterUser.h"
#include "socket/personal/CSKBindOrvikCard.h"
#include "socket/personal/CSKEnterpriseUpload.h"

#include <QImage>

namespace sockets {
namespace {

struct Waiter {
    const char* action;
    // Failures close with 0, so for check_point the code cannot tell success from failure, just
    // that the popup closed.
    int codeOnSuccess;
    // Whether a successful reply with null content counts as a failure.
    bool needsContent;
    // The lambdas read the CGlobalData pointers when called, not when this static table is built.
    void (*send)();
};

const Waiter Waiters[] = {
    {"edit_userinfo", 1, true, [] { CGlobalData::g_skregister1->send(); }},
    {"edit_userinfo_wechat", 1, true, [] { CGlobalData::g_skregisterwithWx->send("code"); }},
    {"edit_userinfo_weibo", 1, true, [] { CGlobalData::g_skregisterwithWeibo->send("7", "a", "r"); }},
    {"edit_icon", 1, true, [] { CGlobalData::g_skregisterUser->send({}); }},
    {"uploadUserImage", 1, false, [] { CGlobalData::g_skenterpriseupload->send({}, "title"); }},
    {"check_point", 0, true, [] { CGlobalData::g_skbindorvikcard->send("1", "2", {}); }},
};

TEST_F(RequestTest, NoOutcomeLeavesTheWaitPopupOpen) {
    shell::CQApp::THEME = loadPackageAssets();
    for (const Waiter& waiter : Waiters) {
        SCOPED_TRACE(waiter.action);
        // Stays empty if the popup never closes, which matches no expected code. The value is
        // shared because the popup's callback may outlive this call.
        const auto closingCode = [&] {
            const auto code = std::make_shared<std::optional<int>>();
            waiter.send();
            shell::CQApp::wait = dialogs::CInfomation::showWait([code](int value) { *code = value; });
            settle();
            advance(1000);
            return *code;
        };

        answer(waiter.action, "{}");
        EXPECT_EQ(closingCode(), waiter.codeOnSuccess);
        answer(waiter.action, "null");
        EXPECT_EQ(closingCode(), waiter.needsContent ? 0 : waiter.codeOnSuccess);
        server.restoreReplies();
        for (const Fault::Kind kind :
             {Fault::ErrorReply, Fault::HttpError, Fault::NotJson, Fault::EmptyBody}) {
            server.fail(waiter.action, {kind, 1});
            EXPECT_EQ(closingCode(), 0) << kind;
        }
    }
}

} // namespace
} // namespace sockets
