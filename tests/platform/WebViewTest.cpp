#include "platform/web/WebView.h"
#include "platform/runtime/Window.h"
#include "standin/Server.h"
#include "support/Environment.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

// The first link uses a scheme of its own with escaped characters, to see whether an address is
// passed on unchanged. The second is relative and has to be resolved against the server.
constexpr const char* Page = R"html(<meta charset="utf-8"><title>海豚</title>
<body style="margin: 0; background: #339CD0">
<a id="message" href="bridge://say/a%20b+c=" style="display: block; padding: 40px">消息</a>
<a id="away" href="/other.html" style="display: block; padding: 40px">下一页</a>)html";

class WebViewTest : public support::StageTest, public Object {
protected:
    WebViewTest() {
        server.serve("/other.html", "<title>other</title>");
        // The listeners are added before loadURL(), or the first Complete could be missed and the
        // wait below would fail.
        view->addEventListener(Event::Complete, this, [this] { ++loads; });
        view->addEventListener(Event::Failed, this, [this] { ++failures; });
        view->setViewPort({100, 400, 880, 1000});
        view->setAttached(true);
        view->loadURL(server.serve("/page.html", Page));
        EXPECT_TRUE(waitUntil([this] { return loads == 1; }));
    }

    // Declared before the view, so it is destroyed after it and the page never outlives its
    // server.
    standin::Server server;
    std::shared_ptr<WebView> view = std::make_shared<WebView>();
    int loads = 0;
    int failures = 0;
};

TEST_F(WebViewTest, ShowsInItsRectangleRunsScriptsAndDraws) {
    const auto colorAt = [&](double x, double y) {
        // Takes stage coordinates and scales them to screenshot pixels; the mask removes the alpha
        // byte.
        return screenshot("platform-page").pixel((QPointF(x, y) * runtime().window().scale()).toPoint()) &
               0xFFFFFF;
    };
    // The view covers y from 400 to 1400, so 1380 lies on the page and 1420 just below it, where
    // the stage is still white.
    EXPECT_TRUE(waitUntil([&] { return colorAt(540, 1380) == 0x339CD0; }));
    EXPECT_EQ(colorAt(540, 1420), 0xFFFFFFu);
    EXPECT_EQ(view->title(), "海豚");
    // The page is laid out as if the full 1080 were 375 wide: 375 * 880 / 1080 gives 305 in whole
    // numbers.
    EXPECT_NEAR(evaluate(*view, "innerWidth").toInt(), 375 * 880 / 1080, 2);

    // A detached view leaves the window but goes on running scripts and can still be drawn to a
    // bitmap.
    view->setAttached(false);
    EXPECT_EQ(colorAt(540, 1380), 0xFFFFFFu);
    view->loadURL("javascript:document.body.style.background='%23FF5876'");
    // The bitmap has the view's own coordinates, so (440, 900) is the middle of its 880 columns.
    EXPECT_TRUE(waitUntil([&] { return (view->drawToBitmap().pixel(440, 900) & 0xFFFFFF) == 0xFF5876; }));
}

// The window and the first page are made while other threads run, which may be reading the environment.
TEST_F(WebViewTest, NothingIsAddedToTheEnvironmentOnceThreadsRun) {
    // The fixture has already created the window and loaded a page, so whatever those changed is
    // visible by now.
    const auto current = support::Environment::now();
    const auto& start = support::Environment::atStart();
    const auto missingFrom = [](const QStringList& names, const QStringList& others) {
        QStringList missing;
        std::copy_if(names.begin(), names.end(), std::back_inserter(missing),
                     [&](const QString& name) { return !others.contains(name); });
        return missing;
    };
    // Names are compared in both directions, since a single check would miss either additions or
    // removals.
    EXPECT_THAT(missingFrom(current.names, start.names), testing::IsEmpty()) << "added";
    EXPECT_THAT(missingFrom(start.names, current.names), testing::IsEmpty()) << "removed";
    EXPECT_EQ(current.array, start.array);
}

TEST_F(WebViewTest, LeavesTheBackKeyToTheApplication) {
    int presses = 0;
    bool focused = false;
    runtime().addEventListener(Runtime::KeyDown, this, [&] { ++presses; });
    view->addEventListener(Event::FocusIn, this, [&] { focused = true; });
    view->assignFocus();
    // Focus arrives later than the request. A key sent too early would not go through the page and
    // would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return focused; }));
    pressBack();
    EXPECT_EQ(presses, 1);
}

TEST_F(WebViewTest, NavigationsAreAnnouncedAndMayBeCancelled) {
    QStringList announced;
    view->addEventListener(WebView::LocationChanging, this, [&](Event& event) {
        announced << event.data().toString();
        // Cancels the first two navigations and lets the third one through.
        if (announced.size() < 3)
            event.preventDefault();
    });
    for (const char* link : {"#message", "#away", "#away"}) {
        // Remembered before the tap, so that the wait ends on the announcement caused by this very
        // link.
        const auto count = announced.size();
        EXPECT_EQ(view->title(), "海豚");
        tapInPage(*view, link);
        ASSERT_TRUE(waitUntil([&] { return announced.size() > count; }));
    }
    // loads is 2, for the first page and the one navigation that was allowed.
    EXPECT_TRUE(waitUntil([&] { return view->title() == "other" && loads == 2; }));
    EXPECT_EQ(announced,
              QStringList({"bridge://say/a%20b+c=", server.url("/other.html"), server.url("/other.html")}));
    // A cancelled navigation does not count as a failed load.
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(view->isHistoryBackEnabled());

    // With the server stopped, the load can only end in Failed.
    server.stop();
    view->loadURL(server.url("/gone.html"));
    EXPECT_TRUE(waitUntil([&] { return failures > 0; }));
}

TEST_F(WebViewTest, AListenerMayDestroyTheView) {
    // Drops the last reference while the view is still announcing the event, so the view must
    // survive its own destruction in the middle of a call.
    view->addEventListener(WebView::LocationChanging, this, [this] { view = nullptr; });
    view->runScript("location = 'bridge://close'");
    EXPECT_TRUE(waitUntil([&] { return !view; }));
    // Gives work still queued for the destroyed view time to run.
    advance(100);
    EXPECT_TRUE(WebView::shown().empty());
    EXPECT_TRUE(WebView::live().empty());
}

TEST_F(WebViewTest, ADetachedPageStillLives) {
    const auto other = std::make_shared<WebView>();
    view->setAttached(false);
    EXPECT_TRUE(WebView::shown().empty());
    // live() lists views in the order of their creation, attached or not; `other` was never
    // attached.
    EXPECT_EQ(WebView::live(), std::vector<WebView*>({view.get(), other.get()}));
    // Disposal takes the view off the list even though the fixture still holds a reference to it.
    view->dispose();
    EXPECT_EQ(WebView::live(), std::vector<WebView*>({other.get()}));
}

} // namespace
} // namespace platform
