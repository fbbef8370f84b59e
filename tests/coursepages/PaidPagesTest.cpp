/*
 * Checks how a course that must be bought behaves on the video and the audio purchase screens. The
 * tests are written once and run for both screens, with a locked and a bought course as
 * parameters. Most of them open a product, intercept the events that would leave the page and
 * compare what was raised with the address built by purchase(). The last two make course loading
 * fail or answer late, to see which course and product the page then holds.
 */
#include "CoursePageTest.h"
#include "coursepages/pickers/PickerItem.h"
#include "media/audio/CSoundUtil.h"
#include "toolkit/controls/MyImageEx.h"

namespace demo = standin::demo;

namespace {

struct PaidCourse {
    const char* screen;
    QString locked;
    QString bought;
};

// The case's name, not the bytes of its fields.
void PrintTo(const PaidCourse& course, std::ostream* out) {
    *out << course.screen;
}

class PaidPageTest : public CoursePageTest, public testing::WithParamInterface<PaidCourse> {
protected:
    QString purchase(const QString& productId, const QString& typeId) {
        return "webview" + server().webRoot() + "html/#/contentDetail?originx=2&uid=" + demo::uid +
               "&cid=" + productId + "&tid=" + typeId;
    }

    // Looks at both the video service and the sound player, so that the same check serves either
    // screen.
    bool isPlaying() { return services().video.shown || media::CSoundUtil::instance().isPlaying(); }
};

} // namespace

TEST_P(PaidPageTest, LockedEpisodesLeadToThePurchaseAndAreNotOffered) {
    startSignedIn();
    openProduct(GetParam().screen, GetParam().locked, "a&b");
    rest(8);
    intercept("webview");
    intercept("back");
    EXPECT_EQ(findTexture("playicon05"), nullptr);

    // Episode ids are the course id followed by two digits, so "03" picks an episode that is still
    // locked.
    const QString third = GetParam().locked + "03";
    tapPicture(third);
    rest();
    screenshot(QString("course-locked-") + GetParam().screen);
    EXPECT_FALSE(cell(third)->play->visible());
    tapTexture("shipinsuo01");
    tapPicture(third);
    tapPicture(third);
    const QPointF badge = centreOf(cell(third)->play.get());
    tap(badge);
    // The type id "a&b" must arrive as "a%26b"; a bare ampersand would end the tid parameter early
    // and start another one.
    EXPECT_EQ(raised, QStringList(3, purchase(GetParam().locked, "a%26b")));
    settle();
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(server().count("/media/"), 0);

    // With the page's back record emptied, the same tap on the badge raises "back" next, at index
    // 3 after the three purchases. value() gives an empty string if nothing came, so the check
    // fails without a crash.
    page().backrecode.clear();
    tap(badge);
    EXPECT_EQ(raised.value(3), "back");

    tapTexture("playicon04");
    rest(1);
    EXPECT_EQ(findAll<coursepages::CItemone>().size(), demo::freeEpisodes);
}

TEST_P(PaidPageTest, ABoughtCourseHasNoLocks) {
    startSignedIn();
    openProduct(GetParam().screen, GetParam().bought);
    EXPECT_EQ(findTexture("shipinsuo02"), nullptr);
    tapPicture(GetParam().bought + "03");
    tapTexture("playicon01");
    EXPECT_TRUE(isPlaying());
}

TEST_P(PaidPageTest, AFailedLoadChangesNeitherCourseNorProduct) {
    startSignedIn();
    server().fail("contentlist");
    openProduct(GetParam().screen, GetParam().locked);
    intercept("buycourse");
    intercept("webview");
    tapTexture("playicon11");
    // With no course loaded, the tap must ask for "buycourse" and not open a purchase page for a
    // product that never arrived.
    EXPECT_EQ(raised, QStringList{"buycourse"});

    server().clearFaults();
    openProduct(GetParam().screen, GetParam().locked, "7");
    show("myfavorite");
    server().fail("contentlist");
    // This load fails, so course and type id must both stay as they were: the tap still buys the
    // locked course with "7", not the bought one with "8".
    openProduct(GetParam().screen, GetParam().bought, "8");
    tap(cell(GetParam().locked + "03")->localToGlobal({254, 158}));
    EXPECT_EQ(raised.value(1), purchase(GetParam().locked, "7"));
}

TEST_P(PaidPageTest, TheProductAskedForLastIsTheOneThatShows) {
    startSignedIn();
    openProduct(GetParam().screen, GetParam().bought);
    auto& destination = *screen<shell::PurchaseDestination>(GetParam().screen);
    server().fail("contentlist", {standin::Fault::Held, 1});
    destination.setdata(GetParam().bought, "8");
    // Waits until the held request has reached the server, so that the fault is used up by the
    // bought course and not by the locked one asked for next.
    ASSERT_TRUE(waitUntil([&] { return server().count("contentlist") == 2; }));

    destination.setdata(GetParam().locked, "7");
    ASSERT_TRUE(waitUntil([&] { return cell(GetParam().locked + "03") != nullptr; }));
    // The older answer arrives only now, after the newer course is on screen, and must not replace
    // it.
    server().release();
    rest(1);
    intercept("webview");
    tapTexture("shipinsuo02");
    EXPECT_EQ(raised, QStringList{purchase(GetParam().locked, "7")});
}

// The screen id becomes the suffix of the test name. GoogleTest needs such suffixes to be unique
// and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Media, PaidPageTest,
    testing::Values(PaidCourse{"onevideobuy", demo::lockedVideoCourse, demo::boughtVideoCourse},
                    PaidCourse{"onesoundbuy", demo::lockedAudioCourse, demo::boughtAudioCourse}),
    [](const auto& each) { return std::string(each.param.screen); });
