#pragma once

// The web page screen, "webview": one server page at a time, inside a frame whose bars depend on the page.

#include "shell/navigation/Destinations.h"
#include "toolkit/screens/CMControl7.h"

namespace web {

class CManagerPage;
class CWebView;

class SSWebView : public toolkit::CMControl7, public shell::WebPageDestination {
public:
    SSWebView();
    ~SSWebView() override;

    // Opens a page, with the client's tags added. The screen must have been shown.
    void setUrl(const QString& url, const QString& back) override;

    // Loads the last page again.
    void showHistory() override;

    // An address that is ready to be sent.
    void setHistoryurl(const QString& address) { m_historyurl = address; }

    void dovideoplay(const QString& url);
    void showsystem(bool visible);

    // These raise a navigation event, the second one the back event. The page ends only when the event has
    // led to another screen, so that a dead end does not leave this one blank.
    void leave(const QString& event, const QVariantMap& data = {});
    void leaveBackwards();
    void endPageIfLeft();

private:
    void initialize() override;
    void onBack();

    std::shared_ptr<CManagerPage> managerPage;
    std::unique_ptr<CWebView> webview;
    QString m_historyurl;
};

} // namespace web
