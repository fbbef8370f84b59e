#include "web/strategies/CAllWebView.h"

#include "web/bridge/PageCommand.h"
#include "web/screen/CManagerPage.h"

namespace web {

void CAllWebView::doAPI(const QString& text) {
    CBaseOperate::doAPI(text);

    const PageCommand command(text);
    const auto openPage = [](const QString& address) { frame().bubble("webview", {{"url", address}}); };
    command.run({
        {"inited:", nullptr},
        {"editxiaoyu:",
         [&] {
             leave("reeditxingyu", {{"data", command.after("editxiaoyu:")}});
         }},
        {"cartmore:",
         [&] {
             leave("cartmore", {{"data", command.after("cartmore:")}});
         }},
        {"backhk:", [] { leave("score"); }},
        {"share:", [&] { share(command); }},
        {"wxhb:", [&] { openRedPacket(openPage); }},
    });
}

void CAllWebView::share(const PageCommand& command) {
    if (takeShareData(command))
        openShareSheet();
}

} // namespace web
