/*
 * Checks the models behind single pages: the user's babies, the bottom bar, adverts, articles,
 * link rules, text formats and the older course lists. Most tests fill a model through its own
 * push or set method, call one operation and read the public fields back. Some results also depend
 * on shared state that the test sets first, such as the current date text, the font scale and the
 * cache tables. Where screens have to redraw, a counting observer proves how often they were told.
 */
#include "baselib/values/LooseJson.h"
#include "media/cache/CDLCacheTable.h"
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "model/adverts/CFirstIntroData.h"
#include "model/constants/CFMacro.h"
#include "model/constants/CMacro.h"
#include "model/home/CBarData.h"
#include "model/home/CHomeData.h"
#include "model/legacy/CFNKCData.h"
#include "model/legacy/CSBKCData.h"
#include "model/parenting/CHParentData.h"
#include "model/parenting/CYEHTData.h"
#include "model/user/CUserInfo.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "support/StageTest.h"
#include "toolkit/placement/CPosUtil.h"

namespace model {
namespace {

namespace json = baselib::json;
using media::CMainData;
using shell::CGlobalData;
using PageModelsTest = support::StageTest;

struct Watcher : platform::Object {
    int told = 0;

    void update() { ++told; }
};

TEST_F(PageModelsTest, EditingABabyRecomputesItsSignAndAgeAndRefreshesTheScreens) {
    Watcher screen;
    CGlobalData::g_functions.add(&screen, &Watcher::update);
    // This text serves as today's date for the ages. From 2022-01-10 to 2024-06-15 are 2 years and
    // 5 months; from 2021-06-01 are 3 years and no full month, so the months are left out.
    CGlobalData::csv_data = "2024-06-15 10:00:00";
    CUserInfo user;

    user.updateBaby("云豚粉", "豆豆", "2022-01-10", CBabyData::Boy);
    ASSERT_EQ(user.ababy.size(), 1u);
    EXPECT_EQ(user.ababy[0].starName + user.ababy[0].age, "摩羯座2岁5个月");

    // An id set here shows that the next edit changes the baby in place and keeps what it was not
    // given.
    user.ababy[0].id = "9";
    user.updateBaby("豚妈", "朵朵", "2021-06-01", CBabyData::Girl, "photo.png");
    // There is no baby at index 3, so neither the nickname nor the first baby changes, yet the
    // screens are still told a third time.
    user.updateBaby("别人", "无名", "2020-01-01", CBabyData::Boy, "", 3);
    const CBabyData& baby = user.ababy[0];
    EXPECT_EQ(QStringList({user.nichen, baby.id, baby.babyname, baby.starName, baby.age}),
              QStringList({"豚妈", "9", "朵朵", "双子座", "3岁"}));
    EXPECT_TRUE(user.bDirty);
    EXPECT_EQ(screen.told, 3);

    // One baby exists already and four is the limit, so "5" is refused and its nickname is not
    // taken either. A bare year is no full date and gives no sign.
    for (const char* name : {"2", "3", "4", "5"})
        user.addBaby(name, name, "2020", 0, name);
    EXPECT_EQ(user.ababy.size(), 4u);
    EXPECT_EQ(user.nichen, "4");
    EXPECT_EQ(user.ababy[3].starName, "");
}

TEST_F(PageModelsTest, TheBarTakesTheServersButtonsOnlyWhenFiveAreComplete) {
    CBarData bar;
    Watcher view;
    // Setting the same view twice must not double its notices.
    bar.setview(&view);
    bar.setview(&view);
    const QJsonObject button{{"name", "首页"}, {"image", "a"}, {"ximage", "b"}};
    const QJsonObject white{{"name", "backgroundcolor"}, {"image", "ffffff"}};
    const QJsonObject noColor{{"name", "topline"}, {"image", "pink"}};

    // The colour entries may stand anywhere in the list. Taken out, they leave exactly five
    // buttons, and "pink" is no readable colour, so the top line stays 0.
    bar.setbuttondata(QJsonArray{white, button, button, noColor, button, button, button});
    // A missing value must leave the five buttons just set as they are.
    bar.setbuttondata(QJsonValue::Undefined);
    EXPECT_EQ(bar.getbuttondata().size(), 5u);
    EXPECT_EQ(bar.barbk(), 0xFFFFFFu);
    EXPECT_EQ(bar.bartop(), 0u);

    // The first list has four buttons beside its colour, the second has five of which one lacks
    // its name and second picture. Either way the built-in buttons return as a whole.
    for (const QJsonArray& entries :
         {QJsonArray{white, button, button, button, button},
          QJsonArray{button, button, button, button, QJsonObject{{"image", "a"}}}}) {
        bar.setbuttondata(entries);
        EXPECT_EQ(bar.getbuttondata().at(2).defpic, "mainbtn052");
    }
    // Three arrays give three notices; the undefined value adds none.
    EXPECT_EQ(view.told, 3);
}

TEST_F(PageModelsTest, TwoAdvertsWithOneStoredPictureClearThePictureCache) {
    CMainData::g_ncacheTable->pushdata("http://a", "images/a.jpg");
    CFirstIntroData adverts;
    for (const char* picture : {"http://a", "http://uncached", "http://uncached"})
        adverts.pushdata({.pic = picture});
    adverts.checkdata();
    EXPECT_EQ(CMainData::g_ncacheTable->aCacheTable().size(), 1u);

    adverts.pushdata({.pic = "http://a"});
    adverts.checkdata();
    EXPECT_TRUE(CMainData::g_ncacheTable->aCacheTable().empty());
}

TEST_F(PageModelsTest, AnArticlesCountersReachItsFirstPreviewOnly) {
    const auto preview = [](const char* tag) {
        auto made = std::make_shared<CPreviewData>();
        made->id = "7";
        made->setTypeTag(tag);
        return made;
    };
    // The tag splits at commas into picture and name, and a third part is ignored. Without a comma
    // neither is set.
    const auto first = preview("tag.png,健康,extra");
    const auto second = preview("健康");
    EXPECT_EQ(QStringList({first->typepic, first->typename_, second->typepic, second->typename_}),
              QStringList({"tag.png", "健康", "", ""}));

    CHParentData feed;
    for (const auto& article : {first, second})
        feed.lastsj.push_back(std::make_shared<CPGroupData>(CPGroupData{"6月1日", {article}}));
    // A number may come as text and loses its fraction, so "3.9" gives 3. A flag is set by any
    // text that is not empty, even "0", and cleared by the empty text.
    const QJsonObject counters{{"fav_amount", "3.9"}, {"hit_amount", 40}, {"is_fav", "0"}};
    EXPECT_EQ(feed.updatevalue("7", counters), feed.lastsj[0]);
    EXPECT_EQ(feed.updatevalue("8", counters), nullptr);
    EXPECT_EQ(std::tuple(first->nfav, first->nread, first->bfav, second->nread), std::tuple(3, 40, true, 0));

    CYEHTData circle;
    circle.createData();
    // The groups are filled in reverse so that the result shows the search going by group index
    // and not by the order of pushing.
    circle.pushdata(1, second);
    circle.pushdata(0, first);
    EXPECT_EQ(circle.updatevalue("7", QJsonObject{{"is_fav", ""}}), first);
    EXPECT_FALSE(first->bfav);
    // Joined together, the three answers make a single "0", so two of them are empty.
    EXPECT_EQ(circle.gettypeid(-1) + circle.gettypeid(6) + circle.gettypeid(7), "0");
}

TEST_F(PageModelsTest, OnlyBlackListedLinksLeaveTheApplication) {
    CHomeData rules;
    rules.ablack = {"shop.example"};
    rules.awhite = {"/ours/"};
    EXPECT_TRUE(rules.checkurljump("https://shop.example/toy"));
    // A match on the white list overrides the black list, and the comparison is case-sensitive, as
    // the next line shows.
    EXPECT_FALSE(rules.checkurljump("https://shop.example/ours/toy"));
    EXPECT_FALSE(rules.checkurljump("https://SHOP.example/toy"));
    shell::CQApp::isYEHT = true;
    EXPECT_FALSE(rules.checkurljump("https://shop.example/toy"));

    // An empty filter text is contained in every address and so hides the bar for all of them,
    // while a filter list without entries hides nothing.
    rules.app_bar_filter = {""};
    EXPECT_TRUE(rules.checkbarhide("anything"));
    EXPECT_FALSE(rules.checkapptitlehide("anything"));
}

TEST_F(PageModelsTest, TheFirstUseOfAFormatFixesTheFontScaleOfItsTable) {
    // Each table multiplies its sizes by the scale found at its first use: 30 times 1.7578125 is
    // 52.734375. The later scale of 1 must not reach formats of the same table, so 18 still gives
    // 31.640625.
    toolkit::CPosUtil::fontscale = 1.7578125;
    EXPECT_EQ(CFMacro::TEXTFROMAT_30_5().size, 52.734375);
    EXPECT_EQ(CMacro::TEXTFROMAT_23_1().size, 40.4296875);
    toolkit::CPosUtil::fontscale = 1;
    EXPECT_EQ(CFMacro::TEXTFORMAT_18().size, 31.640625);
    EXPECT_EQ(CMacro::TEXTFROMAT_23_2().size, 40.4296875);
}

// Three episodes, 1 to 3, with the addresses u1 to u3.
CCourseData olderCourse() {
    CCourseData course{.id = "c", .title = "儿歌"};
    for (const char* id : {"1", "2", "3"})
        course.sub_article.pushdata({.id = id, .urlphone_file = QString("u") + id});
    return course;
}

// Reads the addresses out of the play list's JSON text in playing order.
QStringList addressesIn(const QString& playList) {
    QStringList addresses;
    for (const QJsonObject& entry : json::objects(json::parse(playList.toUtf8())))
        addresses << entry["url"].toString();
    return addresses;
}

TEST_F(PageModelsTest, AnOlderCoursePlaysFromTheChosenEpisodeAndWrapsRound) {
    platform::files::write(storagePath("mov/qb1.mp4"), "video");
    CMainData::g_dlcacheTable->pushdata("u1", "mov/qb1.mp4");
    const QString local = "file://" + platform::files::resolve(storagePath("mov/qb1.mp4")).value();

    CSBKCData subjects;
    subjects.pushdata(0, olderCourse());
    // What is pushed before createData has no group to go to and is lost, so the list stays empty.
    EXPECT_EQ(subjects.getcontextbyid("3"), "[]");
    subjects.createData();
    subjects.pushdata(0, olderCourse());
    // Starting at 3, the list wraps to 1 and 2. The downloaded copy of u1 is not used by this
    // model, but the one below does use it.
    EXPECT_EQ(addressesIn(subjects.getcontextbyid("3")), QStringList({"u3", "u1", "u2"}));

    CFNKCData byAge;
    byAge.pushdata(4, olderCourse());
    byAge.pushdata(1, olderCourse());
    EXPECT_EQ(addressesIn(byAge.getcontextbyid("2")), QStringList({"u2", "u3", local}));
    // Both copies of the course hold episode 2, yet only one of them takes the new count.
    byAge.updatesynchronize({.id = "2", .pNum = "12"});
    EXPECT_EQ(byAge.a2[0].sub_article.aqbly[1].pNum, "12");
    EXPECT_EQ(byAge.a5[0].sub_article.aqbly[1].pNum, "");
}

} // namespace
} // namespace model
