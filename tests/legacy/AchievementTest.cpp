/*
 * Drives the older achievement screen by taps and drags against a test server, and checks what it
 * shows, raises and requests. The fixture puts its own periods and tiles into the server's reply,
 * adds the screen and gathers its outgoing events in m_raised for the tests to compare. A start
 * call has to come before open(), which takes the ids of the tiles from the catalogues in
 * CGlobalData. The tests follow the gauge, the playing of tiles, and hearts that either keep their
 * new state or fall back.
 */
#include "support/SmallStageTest.h"

#include "legacy/achieve/CAchieveKuang.h"
#include "legacy/achieve/SSAchievement.h"
#include "legacy/elements/CIconBtn.h"
#include "legacy/elements/RecommendTile.h"
#include "media/audio/CSoundUtil.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "shell/hubs/CGlobalData.h"

#include <QJsonArray>

namespace {

using namespace legacy;
using shell::CGlobalData;

class AchievementTest : public support::SmallStageTest {
protected:
    // Both periods get the same video and music counts, so a change of period shows only in
    // activeness and logins.
    static QJsonObject period(const QString& date, const QString& activeness, const QString& logins) {
        return {{"date", date},
                {"activeness", activeness},
                {"login_num", logins},
                {"video_num", "12"},
                {"music_num", "7"}};
    }

    static model::VideoPtr video() { return CGlobalData::g_kcfamilydata->groups.at(0)->aqz.at(0); }
    static model::SoundPtr sound() { return CGlobalData::g_kcmmdtdata->groups.at(0)->aqz.at(0); }

    // The first show takes the periods' labels from the reply before its own.
    void open() {
        server().patchContent(
            "get_recent_activeness",
            {{"recent_activeness",
              QJsonArray{period("2024年5月", "100", "31"), period("2024年6月", "37.5", "9")}},
             {"look_area", QJsonArray{QJsonObject{{"id", video()->id}},
                                      QJsonObject{{"id", sound()->id}, {"time_long", ""}}}}});
        // Type and id are joined without a separator. An event without an id leaves just its type,
        // such as "babyedit".
        const auto note = [this](platform::Event& event) {
            m_raised << event.type() + event.field("id").toString();
        };
        addScreen<SSAchievement>(
            "achieve", {{"back", EmptyScreen}, {"babyedit", note}, {"onesound", note}, {"register", note}});
        show("achieve");
        tapTexture("playicon08");
        ASSERT_EQ(activeScreenId(), EmptyScreen);
        show("achieve");
    }

    // The finger moves up by 650, and the wait lets the list come to rest, because the tests then
    // tap fixed points.
    void scrollToEnd() {
        drag({320, 900}, {320, 250});
        advance(3000);
    }

    CAchieveKuang& gauge() const { return *findAll<CAchieveKuang>().at(0); }

    // The video's is the left one.
    CIconBtn* heart(bool ofVideo) const { return findAll<CIconBtn>().at(ofVideo ? 1 : 0); }

    QStringList m_raised;
};

TEST_F(AchievementTest, TheGaugeCountsUpToTheChosenPeriod) {
    startSignedIn();
    open();
    // The readings fit a count from 0 at 25 a second: 750 ms give 18.75 on the way to 37.5, and
    // the 2000 ms after the switch below give 50 on the way to 100.
    advance(750);
    EXPECT_NEAR(gauge().npercnt(), 19, 2);
    advance(800);
    EXPECT_TRUE(findText("37.5") && findText("9") && findText("12") && findText("7"));
    screenshot("legacy-achievement");

    tapText("2024年5月");
    advance(2000);
    EXPECT_NEAR(gauge().npercnt(), 50, 2);
    EXPECT_TRUE(findText("31"));

    // The count that was under way no longer moves the gauge.
    tapText("2024年6月");
    // At that pace 37.5 takes 1500 ms. The old count could reach 100 within this wait, so the
    // exact value shows that it was dropped.
    advance(4000);
    EXPECT_EQ(gauge().npercnt(), 37.5);

    tap({532, 270});
    EXPECT_EQ(m_raised, QStringList{"babyedit"});
}

TEST_F(AchievementTest, TilesPlayAndBecomeFavourites) {
    startSignedIn();
    open();
    scrollToEnd();
    // open() has shown the screen twice by now, so content added again by the second show would
    // lengthen the range.
    EXPECT_EQ(screen<SSAchievement>("achieve")->getverScrollBar(), 279) << "The range must not grow by shows";

    for (const bool ofVideo : {true, false}) {
        const model::ItemPtr item = ofVideo ? model::ItemPtr(video()) : sound();
        // The state is read from the item, so the check holds whichever way the tap flips it.
        const bool before = item->bis_fav;
        tap(heart(ofVideo));
        settle();
        EXPECT_EQ(server().lastRequest("fav_log").parameter("item_id"), item->id);
        EXPECT_EQ(item->bis_fav, !before);
        EXPECT_EQ(heart(ofVideo)->select(), !before);
    }
    screenshot("legacy-achievement-end");

    tapText("更多 >");
    ASSERT_EQ(m_raised.size(), 1);
    // "onesound" has 8 letters, so mid(8) leaves the id, which the sound catalogue must know.
    EXPECT_TRUE(CGlobalData::g_kcmmdtdata->searchtypeid(m_raised[0].mid(8)));

    tap({170, 860});
    ASSERT_EQ(services().video.queue.size(), 1u);
    EXPECT_EQ(services().video.queue[0]["id"], video()->id);
    services().video.finish();
    frame();
    tap({470, 860});
    EXPECT_EQ(media::CSoundUtil::instance().currentid(), sound()->id);
}

TEST_F(AchievementTest, AGuestsHeartGoesBack) {
    startAsGuest();
    open();
    scrollToEnd();
    tap(heart(true));
    settle();
    EXPECT_EQ(m_raised, QStringList{"register"});
    EXPECT_FALSE(heart(true)->select());
    EXPECT_EQ(server().count("fav_log"), 0);
}

TEST_F(AchievementTest, TheHeartOfAnItemWithoutAGroupGoesBack) {
    startSignedIn();
    open();
    scrollToEnd();
    // The catalogue is emptied only once the tiles are up, so the heart can still be tapped when
    // its item's group is gone.
    CGlobalData::g_kcmmdtdata->clean();
    const bool before = heart(false)->select();
    tap(heart(false));
    settle();
    EXPECT_EQ(heart(false)->select(), before);
    EXPECT_EQ(server().count("fav_log"), 0);
}

} // namespace
