#pragma once

// The base of every page strategy. Its command table is the one that all pages of the web page screen share,
// payments included; the strategies of the resident pages replace it with their own. A strategy is always
// shared-owned.

#include "platform/core/Object.h"
#include "web/frame/IOperate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>

namespace web {

class CManagerPage;
class CWebView;
class PageCommand;

class CBaseOperate : public platform::Object, public IOperate {
public:
    void dolayout() override {}
    void doAPI(const QString& command) override;
    void doclean() override {}
    void doBackResult(const QString& type, const QString& data) override;
    void dohandle(const QString&) override {}

protected:
    // Hands the address of the red-packet page to `open`, after binding WeChat if that is still to do.
    void openRedPacket(std::function<void(const QString& url)> open);

    // The rest acts on the web page screen.
    static CManagerPage& frame();
    static CWebView& owner();
    static void callPage(const QString& function, const QJsonArray& arguments = {});

    // Gives the page the stage, less the heights of the bars above and below it.
    static void placePage(int top, int bottom);

    // Raises a navigation event, and ends the page if that has led to another screen.
    static void leave(const QString& event, const QVariantMap& data = {});

    // Keeps the five fields of a "share:" command; false when they cannot be read.
    bool takeShareData(const PageCommand& command);
    void openShareSheet();

    // What is shared: link, title, description, item and column.
    QString url;
    QString sharetitle;
    QString sharecontent;
    QString id;
    QString cloumid;

private:
    void openPaymentSheet(const QJsonObject& order);
    void onShareChosen(const QString& choice);
    void endShare();

    bool m_paying = false;
    bool m_sharing = false;
};

} // namespace web
