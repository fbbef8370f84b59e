/*
 * Walks through the real screens of a signed-in user and checks that the way back from each ends
 * where it should. A walk shows a screen, raises events one after another and then raises whatever
 * the reached screen keeps in backrecode. All walks share one session, so records left by earlier
 * ones are still there for later ones.
 */
#include "model/user/CUserInfo.h"
#include "shell/hubs/CGlobalData.h"
#include "support/AppTest.h"
#include "toolkit/screens/CMControl7.h"

namespace {

// The real rows and the real screens.
class ScreenTableTest : public support::AppTest {
protected:
    void SetUp() override { startSignedIn(); }

    // Every event carries the same data, an address on the test server and an id, and a rule picks
    // what it needs. Settling lets the new screen finish loading before the next event.
    void follow(const QString& event) {
        raise(event, {{"url", server().webRoot() + "html/about.html?uid=1"}, {"id", "101"}});
        settle();
    }

    void goBack() {
        // The record is itself the name of an event; a screen without one answers to plain "back".
        const QString record = screen<toolkit::CMControl7>(activeScreenId())->backrecode;
        follow(record.isEmpty() ? "back" : record);
    }
};

TEST_F(ScreenTableTest, EveryBackRecordLeadsSomewhere) {
    // Shows from, raises events in order, expects reached, and after one step back expects backAt.
    struct Case {
        const char* from;
        QStringList events;
        const char* reached;
        const char* backAt;
    };
    // The way back need not retrace the steps: from "duzedokecheng" through "onevideo" to a page,
    // it ends at "fenlingkecheng". From "buycourse" through "buysoundone" to the downloads it does
    // return to the purchase, "onesoundbuy".
    const Case cases[] = {
        {"duzedokecheng", {"webview"}, "webview", "duzedokecheng"},
        {"duzedokecheng", {"onevideo", "webview"}, "webview", "fenlingkecheng"},
        {"babyradiokecheng", {"onesound"}, "onesound", "babyradiokecheng"},
        {"achieve", {"onesound"}, "onesound", "achieve"},
        {"achieve", {"webview"}, "webview", "achieve"},
        {"settings", {"webview"}, "webview", "settings"},
        {"personalinfo", {"webview"}, "webview", "personalinfo"},
        {"personal", {"sign"}, "webview", "personal"},
        {"score", {"shopcart"}, "webview", "score"},
        {"homeland", {"jfstore", "webview"}, "webview", "homeland"},
        {"buycourse", {"buyvideoone", "webview"}, "webview", "buycourse"},
        {"subjectkecheng", {"buysoundone", "webview"}, "webview", "subjectkecheng"},
        {"buycourse", {"buysoundone", "mydl"}, "mydownloaddetail", "onesoundbuy"},

        // The second must not inherit the record that the first leaves behind.
        {"fenlingkecheng", {"onevideo", "mydl"}, "mydownloaddetail", "onevideo"},
        {"personal", {"download"}, "mydownloaddetail", "personal"},
    };
    for (const auto& [from, events, reached, backAt] : cases) {
        SCOPED_TRACE(from + (' ' + events.join(' ').toStdString()));
        show(from);
        for (const QString& event : events)
            follow(event);
        EXPECT_EQ(activeScreenId(), reached);
        goBack();
        EXPECT_EQ(activeScreenId(), backAt);
    }
}

TEST_F(ScreenTableTest, TheBabyTileDependsOnTheFirstBabysPhoto) {
    auto& babies = shell::CGlobalData::g_userinfo->ababy;
    // front() below needs at least one baby, so the test stops here if the account has none.
    ASSERT_FALSE(babies.empty());
    // Starts from "personal" each time, so that staying there is a result as well.
    const auto reached = [this] {
        show("personal");
        follow("babyinfo");
        return activeScreenId();
    };

    // A photo leads to "achieve", a baby without one to the editing form, and no baby at all
    // leaves the event without effect.
    babies.front().photo = server().serve("/baby.png", {});
    EXPECT_EQ(reached(), "achieve");
    babies.front().photo.clear();
    EXPECT_EQ(reached(), "personalbabyedit");
    babies.clear();
    EXPECT_EQ(reached(), "personal");
}

} // namespace
