#include "PersonalTest.h"

#include "coursehome/tiles/CBottomPage.h"
#include "coursehome/tiles/CSDItemKuang.h"
#include "coursepages/cells/CVDItemKuang.h"
#include "model/catalogues/CKCMMDTData.h"
#include "personal/achieve/CVandSKuang.h"
#include "platform/display/Image.h"
#include "socket/pages/CSKActiveness.h"

namespace {

using namespace platform;
using shell::CGlobalData;

// Achievement pages are opened here with a chosen list of played ids. litTicks() tells lit ticks
// from other images purely by the texture name "studyline01", so renaming that texture would make
// every count zero.
struct Achievement : support::PersonalTest {
    void startWithRecent(const QStringList& ids) {
        startSignedIn();
        server().editState(
            [&](standin::State& state) { state.accountOfDevice(DeviceId).recentlyPlayed = ids; });
        show("achieve");
        rest();
    }

    std::vector<DisplayObject*> litTicks() const {
        return findAll([](DisplayObject& object) {
            const auto* image = dynamic_cast<Image*>(&object);
            return image && image->texture() && image->texture()->name() == "studyline01";
        });
    }
};

TEST_F(Achievement, TheGaugeLightsATickForEveryFivePointsAndEndsInOnePointer) {
    startWithRecent({});
    // From 0 to 100 the count is the value divided by five, rounded down, plus one: 99 gives 19 +
    // 1 = 20. Values outside that range, or not numeric, light nothing. Going from 50 down to 30
    // also shows that surplus ticks go out.
    const std::pair<const char*, size_t> days[] = {{"0", 1},    {"50", 11}, {"30", 7}, {"99", 20},
                                                   {"100", 21}, {"101", 0}, {"-1", 0}, {"高", 0}};
    for (const auto& [activeness, lit] : days) {
        // Two entries are sent and the last one counts; reading the first, "5", would always light
        // two ticks.
        server().patchContent("get_recent_activeness",
                              {{"recent_activeness", QJsonArray{QJsonObject{{"activeness", "5"}},
                                                                QJsonObject{{"activeness", activeness}}}}});
        CGlobalData::g_skactiveness->send();
        settle();
        const auto ticks = litTicks();
        EXPECT_EQ(ticks.size(), lit) << activeness;
        // The label repeats the reply as it came, even for values the gauge refuses.
        EXPECT_EQ(dynamic_cast<TextField&>(*findNamed("_txpercent")).text(), activeness);
        for (const auto* tick : ticks) {
            // The pointer is the rightmost lit tick, drawn at double width.
            const bool last =
                std::none_of(ticks.begin(), ticks.end(), [&](auto* other) { return other->x() > tick->x(); });
            EXPECT_EQ(tick->scaleX(), last ? 2 : 1) << activeness;
        }
    }
}

TEST_F(Achievement, RecentItemsFillRowsAboveThePageEndAndVideosPlay) {
    startWithRecent({"10101", "40101", "40102", "10102", "20101"});
    advance(1200);
    screenshot("personal-achieve-items");
    EXPECT_EQ(findAll<coursehome::CSDItemKuang>().size(), 2u);
    const auto videos = findAll<coursepages::CVDItemKuang>();
    ASSERT_EQ(videos.size(), 3u);
    const double pageEnd = findAll<coursehome::CBottomPage>().at(0)->localToGlobal({}).y();
    for (const auto* video : videos)
        EXPECT_LE(video->getChildAt(0)->boundsIn(nullptr).bottom(), pageEnd);

    // A stage position, not a name: it has to fall on the row of 10101, so a change of row layout
    // moves it.
    tap(QPointF(280, 1420));
    settle();
    ASSERT_EQ(services().video.queue.size(), 1u);
    EXPECT_EQ(services().video.queue.front()["id"].toString(), "10101");
    EXPECT_EQ(server().lastRequest("stats").parameter("column_id"), "567");
}

TEST_F(Achievement, ARevisitReusesRowsForOtherKindsAndScrollsNoFurther) {
    startWithRecent({"10101", "40101"});
    const auto scrollToEnd = [this] {
        for (int round = 0; round < 2; ++round) {
            drag({540, 2200}, {540, 600});
            advance(3000);
        }
        return screen<toolkit::CMControl7>("achieve")->getverScrollBar();
    };
    // The end position must be the same for two items as for the single one after the revisit.
    EXPECT_EQ(scrollToEnd(), 837);

    server().editState(
        [](standin::State& state) { state.accountOfDevice(DeviceId).recentlyPlayed = QStringList{"40102"}; });
    show("feedback");
    show("achieve");
    EXPECT_EQ(findAll<coursehome::CSDItemKuang>().size(), 1u);
    EXPECT_TRUE(findAll<coursepages::CVDItemKuang>().empty());
    EXPECT_EQ(scrollToEnd(), 837);
}

TEST_F(Achievement, TheNameLeadsToTheEditorAndMoreToAnAlbum) {
    startSignedIn();
    const auto album = record("onesound");
    user().ababy.front().babyname.clear();
    show("achieve");
    EXPECT_TRUE(dynamic_cast<TextField&>(*findNamed("_txbaby")).format().italic);
    screenshot("personal-achieve-nameless");
    tapText("更新宝宝信息");
    EXPECT_EQ(activeScreenId(), "personalbabyedit");

    auto& albums = CGlobalData::g_kcmmdtdata->ammdt;
    show("achieve");
    tapNamed("_btnmore");
    // Type 253 is preferred wherever it stands; without it the first album is opened.
    albums.back()->typeID = "253";
    show("achieve");
    tapNamed("_btnmore");
    EXPECT_EQ(album->calls, (QStringList{"settype_id " + albums.front()->typeID + " 0", "settype_id 253 0"}));

    // Emptied only now, because the expectation above still reads the front album.
    albums.clear();
    show("achieve");
    tapNamed("_btnmore");
    EXPECT_EQ(activeScreenId(), "achieve");
}

} // namespace
