/*
 * Checks the free course pages: selecting and playing episodes, the expanding description, marking
 * and sharing, late replies, loading order and scrolling. The tests prepare episodes in the family
 * catalogue before `openCourse`, then act on cells and header and compare the screen with the same
 * records. Since those records are shared and change with plays and replies, earlier values are
 * copied before each action.
 */
#include "CoursePageTest.h"
#include "media/audio/CSoundUtil.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/items/CVideoData.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/placement/CPosUtil.h"

using shell::CGlobalData;
namespace demo = standin::demo;

namespace {

class ShortCoursePageTest : public CoursePageTest {
protected:
    ShortCoursePageTest() : CoursePageTest(ShortStage) {}
};

model::VideoPtr familyEpisode(const QString& id) {
    return CGlobalData::g_kcfamilydata->searchid(id);
}

} // namespace

TEST_F(CoursePageTest, OneTapSelectsAndTheMarkOrASecondTapPlays) {
    startAsGuest();
    openCourse("onevideo", demo::familyCourse);
    rest(8);
    screenshot("course-video");
    EXPECT_TRUE(showsText("亲子律动操（7）"));
    EXPECT_TRUE(cell("10101")->play->visible());

    // The first tap moves the header and the play mark to this episode without starting it; the
    // second tap below plays it.
    tapPicture("10102");
    EXPECT_EQ(header().get_data()->id, "10102");
    EXPECT_FALSE(cell("10101")->play->visible());
    EXPECT_FALSE(services().video.shown);

    const QString before = familyEpisode("10102")->pNum;
    tapPicture("10102");
    settle();
    ASSERT_TRUE(services().video.shown);
    EXPECT_EQ(services().video.queue.at(0)["id"].toString(), "10102");
    EXPECT_TRUE(server().lastRequest("stats").target.contains("=567"));
    services().video.finish();
    rest();
    const QString after = familyEpisode("10102")->pNum;
    EXPECT_NE(after, before);
    EXPECT_EQ(shownTexts().count(after), 2) << "header and cell";

    // The mark plays on a single tap.
    tap(cell("10102")->play);
    EXPECT_TRUE(services().video.shown);
}

TEST_F(CoursePageTest, ALongDescriptionExpandsAndTheRowsFollow) {
    startAsGuest();
    // 12 characters repeated 10 times make 120, enough for the expand button to be offered.
    familyEpisode("10101")->desc = QString("跟着音乐伸伸手，踢踢腿。").repeated(10);
    // 47 characters are cut to the first 40 and "...", but without an expand button, as the end of
    // the test shows.
    familyEpisode("10102")->desc = QString(47, u'乐');
    openCourse("onevideo", demo::familyCourse);
    const double top = cell("10101")->localToGlobal({}).y();
    // Pixels on the stage for one layout unit, used to turn the expected shift into stage
    // coordinates.
    const double unit = toolkit::CPosUtil::mainscale * toolkit::CPosUtil::viewscalex;

    tapText("展开");
    // Follows the first tap with no time advanced in between. It must not reverse the opening: the
    // rows still end 6 * 21 = 126 units lower.
    tapText("展开");
    rest();
    screenshot("course-expanded");
    EXPECT_TRUE(showsText(familyEpisode("10101")->desc));
    EXPECT_NEAR(cell("10101")->localToGlobal({}).y(), top + 6 * 21 * unit, 1);

    tapText("收起");
    advance(400);
    EXPECT_NEAR(cell("10101")->localToGlobal({}).y(), top, 1);

    // A refresh in the middle of the slide leaves text and button collapsed alike.
    tapText("展开");
    // The refresh comes before the slide has had time to finish, and must bring the rows back to
    // their starting height.
    header().update();
    advance(400);
    EXPECT_TRUE(showsText("展开"));
    EXPECT_NEAR(cell("10101")->localToGlobal({}).y(), top, 1);

    tapPicture("10102");
    EXPECT_FALSE(showsText("展开"));
    EXPECT_TRUE(showsText(QString(40, u'乐') + "..."));
}

TEST_F(CoursePageTest, AGuestIsSentToRegister) {
    startAsGuest();
    openCourse("onevideo", demo::familyCourse);
    intercept("register");
    for (const char* button : {"playicon03", "playicon04", "playicon05"})
        tapTexture(button);
    EXPECT_EQ(raised.size(), 3);
    // For a guest the share button opens no panel, and the favourite button leaves the record
    // unmarked.
    EXPECT_FALSE(page().haspanelview());
    EXPECT_FALSE(familyEpisode("10101")->bis_fav);
}

TEST_F(CoursePageTest, AMemberMarksAndSharesUnderTheCoursesColumn) {
    startSignedIn();
    // The first and third courses use the same screen but report columns 530 and 342, so the
    // column has to follow the course and not the screen.
    const struct {
        const char* screen;
        const char* course;
        const char* kind;
        const char* column;
    } cases[] = {{"onevideo", demo::familyCourse, "1", "530"},
                 {"onesound", demo::audioAlbum, "2", "375"},
                 {"onevideo", demo::cartoonSeries, "1", "342"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.course);
        openCourse(each.screen, each.course);
        const auto episode = header().get_data();
        // Read before the tap, because the reply changes the record. They decide which icon to tap
        // and whether the count goes up or down by one: from 8 to 9 when marking, from 8 to 7 when
        // unmarking.
        const bool wasFavourite = episode->bis_fav;
        const int favourites = episode->fNum.toInt();
        tapTexture(wasFavourite ? "playicon03a" : "playicon03");
        rest(1);
        EXPECT_EQ(server().lastRequest("fav_log").parameter("cate_id"), each.course);
        EXPECT_EQ(server().lastRequest("fav_log").parameter("type_id"), each.kind);
        EXPECT_NE(findTexture(wasFavourite ? "playicon03" : "playicon03a"), nullptr);
        EXPECT_NE(findText(QString::number(favourites + (wasFavourite ? -1 : 1))), nullptr);

        tapTexture("playicon05");
        rest(1);
        tapTexture("wechat");
        rest(1);
        EXPECT_TRUE(server().lastRequest("share_send_record").target.contains(QString("=") + each.column));
    }
}

TEST_F(CoursePageTest, ALateReplyReachesTheCourseThatAsked) {
    startSignedIn();
    const auto episode = familyEpisode("10101");
    // Pointers into the record, so that the loop sees the count change after the reply; `before`
    // is a copy.
    const std::tuple<const char*, const char*, QString*> cases[] = {{"fav", "fav_log", &episode->fNum},
                                                                    {"like", "like_log", &episode->gNum}};
    for (const auto& [act, action, count] : cases) {
        const QString before = *count;
        // Needed in each round, since the previous one left the page on the other course.
        openCourse("onevideo", demo::familyCourse);
        server().fail(action, {standin::Fault::Held});
        header().dispatchEventWith("saux_statusChanged", false,
                                   QVariantMap{{"id", episode->id}, {"act", act}});
        // `action` is a structured binding, which a lambda cannot capture by reference before
        // C++20, hence the copy under another name.
        ASSERT_TRUE(waitUntil([&, name = action] { return server().count(name) == 1; }));

        // Switches the page to another course while the reply is held. The reply must still update
        // the episode that was asked for.
        screen<shell::CourseDestination>("onevideo")->settype_id(demo::themeCourse, "0");
        server().release();
        settle();
        EXPECT_NE(*count, before) << act;
    }
}

TEST_F(CoursePageTest, TheCoverIsFetchedBeforeTheEpisodesPictures) {
    startAsGuest();
    // Marks at the end of the addresses make the two pictures recognisable among the requests.
    // They have to be added before the page opens and asks for them.
    familyEpisode("10101")->pic_big += "?cover";
    familyEpisode("10105")->pic_small += "?cell";
    const auto fetched = [this](const QString& mark) {
        const auto requests = server().requests("/pictures/");
        return std::any_of(requests.begin(), requests.end(),
                           [&](const auto& request) { return request.target.endsWith(mark); });
    };
    openCourse("onevideo", demo::familyCourse);
    // Stops after the first round in which either picture was requested. If the cell's came in an
    // earlier round than the cover's, `?cover` is missing here and the test fails.
    for (int round = 0; round < 60 && !fetched("?cell") && !fetched("?cover"); ++round)
        rest(1);
    EXPECT_TRUE(fetched("?cover"));
}

TEST_F(CoursePageTest, AnAlbumPlaysInTheAudioPlayer) {
    startAsGuest();
    openCourse("onesound", demo::audioAlbum);
    rest(8);
    screenshot("course-album");
    tapPicture("40102");
    tapPicture("40102");
    EXPECT_TRUE(media::CSoundUtil::instance().isPlayingid("40102"));
    advance(1100);
    // Waits for the player to move in; a centre right of 0 means that it has come in past the left
    // edge.
    EXPECT_GT(centreOf(findNamed("playerBack")).x(), 0);
}

TEST_F(CoursePageTest, AnUnknownCourseLeavesOnlyTheBackButton) {
    startAsGuest();
    openCourse("onevideo", demo::familyCourse);
    // The page had shown a real course before, so its text and cells must be gone and not carried
    // over.
    show("myfavorite");
    openCourse("onevideo", "no such course");
    EXPECT_FALSE(showsText("亲子律动操"));
    EXPECT_TRUE(findAll<coursepages::EpisodeCell>().empty());
    intercept("ybkc");
    tapTexture("playicon11");
    EXPECT_EQ(raised, QStringList{"ybkc"});
}

TEST_F(ShortCoursePageTest, TheFooterIsReachableAndACarriedOverOffsetIsClamped) {
    startAsGuest();
    openCourse("onevideo", demo::cartoonSeries);
    // Kept as a pointer, because `cell` no longer finds the row once it is scrolled away.
    const auto* first = cell("30101");
    // Seven drags of 1600 px, 11200 px in all, take the page to its end.
    for (int i = 0; i < 7; ++i)
        drag({540, 1800}, {540, 200});
    rest(8);
    screenshot("course-end-short");
    EXPECT_EQ(cell("30101"), nullptr);
    EXPECT_TRUE(first->bcreate()) << "hidden rows keep their pictures";
    EXPECT_EQ(header().get_data()->id, "30101") << "a drag selects nothing";
    EXPECT_NEAR(findTexture("bottom")->boundsIn(nullptr).bottom(), 1920, 2);

    show("myfavorite");
    // The page was left scrolled to the end of a longer course. The kept offset has to shrink to
    // this course's end: still above 0, with the footer resting on the stage's lower edge at 1920
    // and the cell of episode 10305 in view.
    openCourse("onevideo", "103");
    EXPECT_GT(page().getverScrollBar(), 0);
    EXPECT_NEAR(findTexture("bottom")->boundsIn(nullptr).bottom(), 1920, 2);
    EXPECT_NE(cell("10305"), nullptr);
}
