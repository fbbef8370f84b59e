/*
 * Drives the popup that picks episodes for download and checks what ends up in the download queue.
 * The tests open a course, open the picker with its button, tap items by id and read the queued
 * ids back. Two kinds of items are covered: rows that are ticked first and queued by a button, and
 * cartoon tiles that are queued as soon as they are tapped. Episodes marked as downloaded must not
 * be queued by either.
 */
#include "CoursePageTest.h"
#include "coursepages/pickers/CSelectPartsdlg.h"
#include "coursepages/pickers/PickerItem.h"
#include "model/catalogues/CCartoonData.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/items/CVideoData.h"
#include "platform/kit/PageIndicator.h"

using shell::CGlobalData;
namespace demo = standin::demo;

namespace {

class PickerTest : public CoursePageTest {
protected:
    using CoursePageTest::CoursePageTest;

    coursepages::PickerItem* item(const QString& id) const {
        for (auto* candidate : findAll<coursepages::PickerItem>()) {
            if (candidate->id() == id)
                return candidate;
        }
        // Null when no item has this id; tapItem() checks for that before it uses the result.
        return nullptr;
    }

    // Drift is how far the finger moves sideways between press and release, which tells a tap from
    // a drag. The assertion ends only this helper, so the calling test goes on after a missing
    // item.
    void tapItem(const QString& id, double drift = 0) {
        ASSERT_NE(item(id), nullptr);
        const QPointF point = item(id)->localToGlobal({100, 45});
        press(point);
        release(point + QPointF(drift, 0));
        frame();
    }

    void openPicker() {
        tapTexture("playicon04");
        rest(3);
    }

    void swipe(double distance) {
        // Measured up from the lower edge, so that the start point follows the height of the
        // stage.
        const QPointF from(540, stage().stageHeight() - 500);
        drag(from, from + QPointF(distance, 0));
        advance(500);
    }
};

class ShortPickerTest : public PickerTest {
protected:
    ShortPickerTest() : PickerTest(ShortStage) {}
};

} // namespace

TEST_F(PickerTest, TicksOnTwoPagesArriveInTheDownloadCentreInOrder) {
    startSignedIn();
    CGlobalData::g_kcfamilydata->searchid("10104")->bis_download = true;
    openCourse("onevideo", demo::familyCourse);
    openPicker();

    // A swipe to the right on the first page has nowhere to go, so the same five rows remain; the
    // swipe to the left then shows the last two.
    swipe(300);
    EXPECT_EQ(findAll<coursepages::CItemone>().size(), 5);
    swipe(-400);
    EXPECT_EQ(findAll<coursepages::CItemone>().size(), 2);
    tapItem("10107");
    // A tap left of the indicator's centre leads back to the first page.
    tap(centreOf(findAll<platform::PageIndicator>().at(0)) - QPointF(15, 0));
    advance(500);
    // A drift of 30 is too far for a tick, while 25 still counts. 10103 is ticked and unticked,
    // and 10104 is already downloaded, so it stays selected but is not queued.
    tapItem("10101", 30);
    tapItem("10102", 25);
    tapItem("10103");
    tapItem("10103");
    tapItem("10104");
    EXPECT_TRUE(item("10104")->bselect());
    screenshot("course-picker");

    tapText("下载");
    // 10107 was ticked first yet comes second: the queue follows the order of the course, not of
    // the taps.
    EXPECT_EQ(queuedVideos(), (QStringList{"10102", "10107"}));
    EXPECT_EQ(activeScreenId(), "mydownloaddetail");

    raise("onevideo");
    rest(1);
    EXPECT_FALSE(page().haspanelview());
    EXPECT_NE(cell("10101"), nullptr);
}

TEST_F(PickerTest, ClosingQueuesNothingAndRestoresTheButton) {
    startSignedIn();
    openCourse("onesound", demo::audioAlbum);
    openPicker();
    tapItem("40101");
    tapNamed("_btnclose");
    EXPECT_EQ(activeScreenId(), "onesound");
    EXPECT_EQ(findTexture("playicon04a"), nullptr);

    openPicker();
    tapItem("40102");
    tapText("下载中心");
    EXPECT_EQ(activeScreenId(), "mydownloaddetail");
    EXPECT_TRUE(queuedSounds().isEmpty());

    raise("onesound");
    rest(1);
    openPicker();
    tapItem("40103");
    tapText("下载");
    // Only 40103 is queued, so the ticks on 40101 and 40102 did not survive the earlier closings.
    EXPECT_EQ(queuedSounds(), QStringList{"40103"});
}

TEST_F(ShortPickerTest, ACartoonsTilesQueueAtOnce) {
    startSignedIn();
    const auto series = CGlobalData::g_cartoondata->searchtypeid(demo::cartoonSeries);
    series->searchid("30102")->bis_download = true;
    openCourse("onevideo", demo::cartoonSeries);
    openPicker();
    EXPECT_EQ(findAll<coursepages::CItemtwo>().size(), 25);

    tap(QPointF(540, 330));
    EXPECT_FALSE(services().video.shown) << "the popup takes every touch";
    // 30102 is already downloaded and 30103 is tapped twice, so these three taps queue one
    // episode.
    for (const char* id : {"30102", "30103", "30103"})
        tapItem(id);
    screenshot("course-tiles-short");
    swipe(-300);
    tapItem("30126");
    EXPECT_EQ(queuedVideos(), (QStringList{"30103", "30126"}));

    tapTexture("selicon01");
    EXPECT_TRUE(findAll<coursepages::CSelectPartsdlg>().empty());
    EXPECT_EQ(activeScreenId(), "onevideo");

    openPicker();
    tapTexture("selicon04");
    // Takes the whole series, less the one downloaded episode; the two queued by hand are not
    // added a second time.
    EXPECT_EQ(queuedVideos().size(), series->aqz.size() - 1);
    EXPECT_FALSE(queuedVideos().contains("30102"));
    EXPECT_EQ(activeScreenId(), "mydownloaddetail");
}
