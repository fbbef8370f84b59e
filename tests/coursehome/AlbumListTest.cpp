/*
 * Opens the album screen as a guest and checks that it follows the global catalogue, both as
 * delivered and when replaced. Taps are observed by intercepting "onesound", whose calls end up in
 * heard. The long list also shows that albums out of sight have no items, and that the scroll
 * position survives leaving the screen.
 */
#include "ContentTest.h"

#include "coursehome/kcsound/CSDCLItem.h"
#include "model/catalogues/CKCMMDTData.h"
#include "shell/hubs/CGlobalData.h"

namespace coursehome {
namespace {

using shell::CGlobalData;

class AlbumListTest : public ContentTest {
protected:
    // Needs at least one album in the catalogue, because its picture is reused. It is read before
    // clean() empties the list. Ids count from 1, and the frame at the end lets the screen take up
    // the change.
    void setAlbums(int count, const QString& prefix) {
        auto& catalogue = *CGlobalData::g_kcmmdtdata;
        const QString picture = catalogue.ammdt.at(0)->pic;
        catalogue.clean();
        for (int i = 1; i <= count; ++i) {
            const QString number = QString::number(i);
            catalogue.ammdt.push_back(std::make_shared<model::CGSoundData>());
            catalogue.ammdt.back()->setdata(number, prefix + number, picture, "6");
        }
        CGlobalData::update();
        frame();
    }

    // Aims 150 above the title, since a tap on the title itself opens nothing. The title has to be
    // on screen as written, not shortened.
    void tapAlbum(const QString& title) { tap(centreOf(findText(title)) - QPointF(0, 150)); }
};

TEST_F(AlbumListTest, ShowsTheCatalogueBehindItsTab) {
    startAsGuest();
    loadPictures();
    tapText("听听");
    ASSERT_EQ(activeScreenId(), "babyradiokecheng");
    EXPECT_EQ(lastClick()[0], "278");
    loadPictures();
    screenshot("albums");

    const auto& albums = CGlobalData::g_kcmmdtdata->ammdt;
    EXPECT_EQ(findAll<CSDCLItem>().size(), albums.size());
    intercept("onesound");
    tapText(albums[1]->title);
    EXPECT_TRUE(heard.isEmpty());
    tapAlbum(albums[1]->title);
    EXPECT_EQ(heard.value(0)["id"], albums[1]->typeID);

    tapText("最新");
    EXPECT_EQ(activeScreenId(), "duzedokecheng");
}

TEST_F(AlbumListTest, ALongListScrollsToItsEndAndFollowsTheCatalogue) {
    startAsGuest();
    show("babyradiokecheng");
    intercept("onesound");
    setAlbums(61, "专辑");
    // Album 61 is far below the visible part, so it has no item yet.
    EXPECT_EQ(findText("专辑61"), nullptr);

    drag({200, 1600}, {200, 1000});
    scrollToEnd();
    // The drag began and ended over the list and must not count as a tap on an album.
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(findText("专辑1"), nullptr);
    EXPECT_TRUE(inSight(findTexture("bottom")));
    ASSERT_TRUE(inSight(findText("专辑61")));

    const int position = scrollPosition();
    show("duzedokecheng");
    show("babyradiokecheng");
    setAlbums(61, "故事");
    // With the same number of albums the position is kept, even though every title has changed.
    EXPECT_EQ(scrollPosition(), position);
    tapAlbum("故事61");
    EXPECT_EQ(heard.value(0)["id"], "61");

    setAlbums(7, "很长很长的名字");
    // Seven albums no longer reach the old position, so the list returns to its top.
    EXPECT_EQ(scrollPosition(), 0);
    EXPECT_EQ(findAll<CSDCLItem>().size(), 7u);
    // Titles are cut to five characters and three dots.
    EXPECT_NE(findText("很长很长的..."), nullptr);
}

} // namespace
} // namespace coursehome
