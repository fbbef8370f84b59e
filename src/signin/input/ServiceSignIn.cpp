#include "signin/input/ServiceSignIn.h"

#include "dialogs/notices/CInfomation.h"
#include "shell/hubs/CExchageInfo.h"
#include "shell/hubs/CQApp.h"

namespace signin {

void signInWithWeChat() {
    if (shell::CExchageInfo::instance().loginwithWX())
        shell::CQApp::wait = dialogs::CInfomation::showWait();
}

void signInWithWeibo() {
    shell::CExchageInfo::instance().loginwithweibo();
    shell::CQApp::wait = dialogs::CInfomation::showWait();
}

} // namespace signin
