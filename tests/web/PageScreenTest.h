#pragma once

// The application with the web page screen open, on a page of the stand-in or on a bare page of the test's
// own, which records the calls that it gets.

#include "platform/kit/Control.h"
#include "shell/navigation/CMapHandle.h"
#include "shell/root/CMain.h"
#include "support/AppTest.h"
#include "web/screen/CManagerPage.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/CWebView.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gmock/gmock.h>

class PageScreenTest : public support::AppTest {
protected:
    using AppTest::AppTest;

    static constexpr const char* BarePage =
        R"(<meta charset="utf-8"><body style="background:#FFF6E8"><h2>测试页</h2><script>
        calls = [];
        PageBridge = {doCall(text) { const call = JSON.parse(atob(text)); calls.push(call.method + ':' + call.arguments); }};
    </script>)";

    static web::CWBCtrl& controller() { return web::CWBCtrl::getinstance(); }
    static std::shared_ptr<web::CPageBridge> page() { return controller().webview->getcurrent(); }
    static platform::WebView& view() { return page()->nativeView(); }
    static bool pageIsLive() { return page() && view().attached() && view().viewPort().x() == 0; }

    void open(const QString& url) {
        controller().hidePage();
        shell::CMain::instance()->onview1(url);
        ASSERT_TRUE(waitUntil(pageIsLive));
        advance(400);
    }

    // The path ends in "uid=".
    void openSigned(const QString& path) { open(shell::CMapHandle::signedPage(path)); }

    // What follows the path decides the page's type.
    void openBare(const QString& rest = "?cart.php") { openBare(server(), rest); }

    void openBare(standin::Server& host, const QString& rest) {
        open(host.serve("/v8/bare.html", BarePage) + rest);
        ASSERT_TRUE(waitUntil([&] { return evaluate(view(), "!!window.calls").toBool(); }));
    }

    // Has the page try to go to an address, and waits until the application has dealt with it.
    void navigate(const QString& address) {
        bool heard = false;
        platform::Object listener;
        view().addEventListener(
            platform::WebView::LocationChanging, &listener, [&heard] { heard = true; }, 1);
        view().runScript("location.href = " + QJsonDocument(QJsonArray{address}).toJson() + "[0]");
        ASSERT_TRUE(waitUntil([&] { return heard; })) << address;
    }

    static QString message(const QByteArray& json) { return "tuoba:[PageData]" + json.toBase64(); }

    void send(const QString& command) {
        const QJsonObject call{{"method", "fnCalledFromJS"}, {"arguments", QJsonArray{command}}};
        navigate(message(QJsonDocument(call).toJson()));
    }

    // "function:arguments", oldest first.
    QStringList calls() { return evaluate(view(), "calls").toStringList(); }

    [[nodiscard]] bool pageSays(const QString& text) {
        return waitUntil([&] {
            return page() && evaluate(view(), "document.body.textContent").toString().contains(text);
        });
    }

    [[nodiscard]] bool appears(const QString& text) {
        const bool found = waitUntil([&] { return findText(text) != nullptr; });
        advance(600);
        return found;
    }

    // On the stage, and not under the page.
    void expectInView(const QRectF& bounds) {
        EXPECT_TRUE(stage().localBounds().contains(bounds));
        EXPECT_FALSE(view().viewPort().intersects(bounds));
    }

    void expectInView(const platform::DisplayObject* control) {
        ASSERT_TRUE(control);
        expectInView(control->boundsIn(nullptr));
    }
};
