/*
 * Checks the catalogue items and the lists built over them: sounds, videos, courses, albums,
 * recommendations and downloads. Items are shared pointers, so many checks compare pointers to
 * prove that two lists hold the same object and not an equal copy. The lookups and the
 * recommendations read the global catalogues, which a test fills before it calls them, while the
 * download lists are local to their tests.
 */
#include "Samples.h"
#include "model/catalogues/CBuyerOneData.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/CKCThemeData.h"
#include "model/catalogues/Lookup.h"
#include "model/downloads/CDownLoadData.h"
#include "model/home/CKCHomeData.h"
#include "model/user/CAchieveData.h"
#include "platform/clock/Clock.h"
#include "shell/hubs/CGlobalData.h"
#include "support/StageTest.h"

namespace model {
namespace {

using namespace samples;
using shell::CGlobalData;
using CatalogueTest = support::StageTest;

// An observer whose reaction is chosen by the test. Items call dataupdate, which only forwards to
// the handler.
struct View : platform::Object {
    std::function<void()> onUpdate;

    explicit View(std::function<void()> handler) : onUpdate(std::move(handler)) {}
    void dataupdate() { onUpdate(); }
};

TEST_F(CatalogueTest, ASoundShowsItsDurationAsMinutesAndSeconds) {
    // 125 seconds are 2 times 60 plus 5. The fraction of 90.9 is dropped, minutes run past 59
    // without turning into hours, and a text that is empty or no number counts as zero.
    const std::pair<const char*, const char*> cases[] = {
        {"125", "02:05"}, {"90.9", "01:30"}, {"6000", "100:00"}, {"", "00:00"}, {"long", "00:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(CSoundData(seconds).totaltime, shown);
}

TEST_F(CatalogueTest, AnItemTellsEachLivingViewOnceAndInOrder) {
    const auto episode = video("1");
    QString told;
    // This view unregisters itself from inside its own notice, so the item must tolerate its list
    // of views changing while it walks through it.
    View leaving([&] {
        told += 'a';
        episode->removeview(&leaving);
    });
    View staying([&] { told += 'b'; });
    auto gone = std::make_unique<View>([&] { told += 'c'; });
    // The second push of the same view must not earn it a second notice.
    for (View* view : {&leaving, &staying, &staying, gone.get()})
        episode->pushview(view);
    // Destroyed without being removed first, this view must simply drop out. The first update then
    // adds "ab" and the second only "b".
    gone.reset();

    episode->viewupdate();
    episode->viewupdate();
    EXPECT_EQ(told, "abb");
}

TEST_F(CatalogueTest, ACloudAddressIsPlayedUntilItExpires) {
    const auto episode = video("1");
    EXPECT_EQ(episode->getplayurl(), episode->url);

    episode->setCloudAddress("http://cloud/1",
                             QString::number(platform::Clock::wallTime().toSecsSinceEpoch() + 3600));
    EXPECT_EQ(episode->getplayurl(), "http://cloud/1");
    // An expiry that is no number keeps the cloud address in use, whereas the empty one below
    // discards it at once.
    episode->setCloudAddress("http://cloud/2", "never");
    EXPECT_EQ(episode->getplayurl(), "http://cloud/2");

    episode->setCloudAddress("http://cloud/3", "");
    EXPECT_EQ(episode->getplayurl(), episode->url);
    EXPECT_EQ(episode->baidu_url, "");
}

TEST_F(CatalogueTest, LookupsAnswerTheFirstMatchAndFamilyCoursesComeFirst) {
    const auto first = course("10", {"1", "2"});
    const auto themed = course("30", {"2", "4"});
    // Episode 2 sits in three courses, so the answer shows the search order. One course has an
    // empty type, and still the search for an empty type must find nothing.
    CGlobalData::g_kcfamilydata->aqzly = {first, course("", {"2", "3"})};
    CGlobalData::g_kcthemedata->atheme = {themed};

    EXPECT_EQ(findVideo("2"), first->aqz[1]);
    EXPECT_EQ(findCourseHolding("4"), themed);
    EXPECT_EQ(findCourse("30"), themed);
    EXPECT_EQ(findCourse(""), nullptr);
    EXPECT_EQ(findVideo("5"), nullptr);

    // Cleaning empties the list of courses but not the courses, so the one held here keeps its two
    // episodes.
    CGlobalData::g_kcfamilydata->clean();
    EXPECT_EQ(findVideo("2"), themed->aqz[0]);
    EXPECT_EQ(first->aqz.size(), 2u);
}

TEST_F(CatalogueTest, ACounterUpdateChangesOnlyItsOwnCounterAndFlag) {
    const auto lessons = course("10", {"1"});
    const CVideoData& episode = *lessons->aqz[0];
    lessons->updatetype(CCBaseData::TYPE_DOWNLOAD, "8", true, "1");
    lessons->updatetype(CCBaseData::TYPE_LIKE, "5", false, "1");
    // Neither an unknown counter type nor, on the next line, the id of an episode outside this
    // course may change anything.
    lessons->updatetype(7, "9", true, "1");
    lessons->updatetype(CCBaseData::TYPE_FAV, "9", true, "2");
    EXPECT_EQ(QStringList({episode.pNum, episode.gNum, episode.dNum, episode.fNum}),
              QStringList({"", "5", "8", ""}));
    EXPECT_TRUE(episode.bis_download && !episode.bis_like && !episode.bis_fav);
}

TEST_F(CatalogueTest, APurchasableCourseIsReplacedInPlaceAndItsFreeCopySharesItems) {
    const auto earlier = course("10", {"1", "2"});
    earlier->bis_cartoon = true;
    earlier->aqz[0]->bfree = false;
    const auto free = earlier->clonewithfree();
    // Only the second episode is still free. Comparing the vectors compares pointers, so the copy
    // must hold the very same item.
    EXPECT_EQ(free->aqz, std::vector{earlier->aqz[1]});
    EXPECT_TRUE(free->bis_cartoon && free->typeID == "10");

    CBuyerOneData courses;
    const auto other = course("11", {});
    const auto later = course("10", {"1"});
    // The first and last courses share type 10. The last takes over position 0, ahead of type 11,
    // and the replaced course itself stays untouched.
    for (const auto& loaded : {earlier, other, later})
        courses.pushVideo(loaded);
    EXPECT_EQ(courses.aqzly, (std::vector{later, other}));
    EXPECT_EQ(earlier->aqz.size(), 2u);
}

TEST_F(CatalogueTest, RecommendationsBecomeCatalogueObjectsOnceTheCataloguesArrive) {
    CKCHomeData& home = *CGlobalData::g_kchome;
    for (const char* id : {"s2", "unknown", "s1"}) {
        home.asoundarea.push_back(std::make_shared<CFAVadvdata>());
        home.asoundarea.back()->id = id;
        home.asoundarea.back()->totaltime = "61";
    }
    home.avideoarea = {video("v2"), video("unknown")};
    CAchieveData achievements;
    achievements.apitem = {sound("s1"), video("v2"), video("s1")};
    const ItemPtr stranger = achievements.apitem[2];

    // The episode v2 is in no catalogue yet, and there are no albums at all, so the
    // recommendations must show the home page's own entries, the unknown ones included.
    CGlobalData::g_kcfamilydata->aqzly = {course("10", {"v1"})};
    home.updaterecommenddata();
    ASSERT_EQ(home.recommendsd->aqz.size(), 3u);
    EXPECT_EQ(home.recommendsd->aqz[0]->totaltime, "01:01");
    EXPECT_EQ(home.recommendvd->aqz, home.avideoarea);

    const auto songs = album("20", {"s1", "s2"});
    const auto themed = course("30", {"v2"});
    CGlobalData::g_kcmmdtdata->ammdt = {songs};
    CGlobalData::g_kcthemedata->atheme = {themed};
    // The second pass must give the same lists. With the catalogues filled, the unknown ids
    // disappear and the home page's order remains: s2 comes before s1 although the album has them
    // the other way round.
    for (int redraw = 0; redraw < 2; ++redraw) {
        home.updaterecommenddata();
        EXPECT_EQ(home.recommendsd->aqz, (std::vector{songs->aqz[1], songs->aqz[0]}));
        EXPECT_EQ(home.recommendvd->aqz, themed->aqz);
    }
    // Here an item without a match stays in its place. The video called s1 must not turn into the
    // sound of that id.
    achievements.updaterecommenddata();
    EXPECT_EQ(achievements.apitem, (std::vector<ItemPtr>{songs->aqz[0], themed->aqz[0], stranger}));
}

TEST_F(CatalogueTest, TheDownloadListRefusesRepeatsAndTheOtherKind) {
    CDownLoadData downloads;
    // The count reads as 0 while the list is empty, but the stored 3 is kept and shows again once
    // records exist.
    downloads.setNcount(3);
    EXPECT_EQ(downloads.ncount(), 0);

    EXPECT_TRUE(downloads.addDLMMData(sound("1"), 0));
    EXPECT_FALSE(downloads.addDLMMData(sound("1"), 0));
    expectTrace("[error:addDLKCData]添加了非视频的数据。");
    EXPECT_FALSE(downloads.addDLKCData(sound("2"), 0));
    EXPECT_TRUE(downloads.addDLKCData(video("1"), 0));
    EXPECT_EQ(downloads.ncount(), 3);

    // Removal goes by id and takes the sound first, even though a video is passed; the second call
    // then removes the video.
    downloads.removeData(video("1"));
    EXPECT_TRUE(downloads.asounddata.empty() && downloads.IsExistData("1"));
    downloads.removeData(video("1"));
    EXPECT_FALSE(downloads.IsExistData("1"));
}

TEST_F(CatalogueTest, TheDownloadListDecidesWhatShowsAsDownloaded) {
    CDownLoadData downloads;
    const auto stored = sound("1");
    stored->bis_download = true;
    downloads.addDLMMData(stored, 0);

    const auto fresh = sound("1");
    const auto elsewhere = video("1");
    elsewhere->bis_download = true;
    // Unlike removal, this goes by kind as well. The sound gets its flag from the stored record
    // and becomes that record's data, while the video of the same id loses its flag.
    downloads.updatesynchronize(fresh);
    downloads.updatesynchronize(elsewhere);
    EXPECT_TRUE(fresh->bis_download);
    EXPECT_EQ(downloads.asounddata[0]->data, fresh);
    EXPECT_FALSE(elsewhere->bis_download);
}

} // namespace
} // namespace model
