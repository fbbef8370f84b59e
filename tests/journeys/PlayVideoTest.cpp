// The main road, by taps alone and with the real video player.

#include "coursehome/kchome/CSoundItem.h"
#include "coursepages/cells/ItemTile.h"
#include "model/adverts/CADVdata.h"
#include "model/catalogues/Lookup.h"
#include "model/items/CVideoData.h"
#include "support/AppTest.h"

namespace {

// The demo's first subject is this episode's course, and the home recommends the episode too.
constexpr const char* Episode = "20102";

class PlayVideoTest : public support::AppTest {
protected:
    template <class View, class Matches>
    View* viewWith(Matches matches) const {
        for (auto* view : findAll<View>()) {
            if (view->data() && matches(*view->data()))
                return view;
        }
        return nullptr;
    }

    coursepages::ItemTile* episodeTile() const {
        return viewWith<coursepages::ItemTile>([](const auto& item) { return item.id == Episode; });
    }

    void tapPicture(const platform::DisplayObject& view) { tap(view.localToGlobal({90, 110})); }
};

} // namespace

TEST_F(PlayVideoTest, FromTheStartToAPlayingVideoAndBack) {
    startAsGuest();
    useDesktopServices();
    ASSERT_EQ(activeScreenId(), "duzedokecheng");
    const auto* subject = viewWith<coursehome::CSoundItem>(
        [](const auto& entry) { return entry.type_f1 == standin::demo::themeCourse; });
    ASSERT_NE(subject, nullptr);
    tapPicture(*subject);
    settle();
    ASSERT_EQ(activeScreenId(), "onevideo");

    const int plays = model::findVideo(Episode)->pNum.toInt();
    ASSERT_NE(episodeTile(), nullptr);
    tapPicture(*episodeTile());
    tapPicture(*episodeTile());

    // The player is black above and below the picture. One change of the picture could be the loading notice
    // going away.
    std::vector<QImage> pictures;
    ASSERT_TRUE(waitUntil([&] {
        const QImage window = screenshot("journey-video");
        const bool showing = qGray(window.pixel(10, 200)) < 30;
        const QImage picture = window.copy(0, 380, 432, 160);
        if (showing && qGray(picture.pixel(10, 10)) > 30 && (pictures.empty() || picture != pictures.back()))
            pictures.push_back(picture);
        return pictures.size() >= 3;
    }));
    tapNativeButton("关闭");
    advance(100);
    settle();

    const QString count = model::findVideo(Episode)->pNum;
    EXPECT_GT(count.toInt(), plays);
    EXPECT_EQ(shownTexts().count(count), 2) << "the header and the cell";
    tapTexture("playicon11");
    ASSERT_EQ(activeScreenId(), "duzedokecheng");
    drag({540, 2000}, {540, 1000});
    ASSERT_NE(episodeTile(), nullptr);
    EXPECT_NE(findText(count), nullptr);
}
