/*
 * Checks the article feed on the `hotcat` screen: how it is laid out, which parts open an article,
 * how counters are refreshed and when a new feed replaces the old one. The tests change the shared
 * feed directly, before `show` where the rows are to be built from the change. Opened articles are
 * caught as `webview` events in `heard`, and the last statistic shows what was reported for them.
 */
#include "ContentTest.h"

#include "coursehome/news/CJXFrame.h"
#include "coursehome/news/CLMKuang.h"
#include "coursehome/news/CSLMKuang.h"
#include "media/pictures/CLDImage.h"
#include "model/parenting/CHParentData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "socket/articles/CSKarticle.h"

namespace coursehome {
namespace {

using shell::CGlobalData;
using testing::ElementsAre;

class NewsTest : public ContentTest {
protected:
    void SetUp() override { startAsGuest(); }

    static model::CHParentData& feed() { return *CGlobalData::g_hparentdata; }
    // Indexes into the first day's group and returns the live record, so edits reach the model.
    // `at` throws when the feed has no day or the day has too few articles.
    static model::CPreviewData& article(size_t index) { return *feed().lastsj.at(0)->pGroup.at(index); }
};

TEST_F(NewsTest, ShowsTheFeedDownToItsLastLine) {
    article(1).title = "宝宝不爱吃蔬菜怎么办？试试和宝宝一起把餐盘变成一座五颜六色的小花园吧";
    article(2).isnew = article(2).bTop = article(2).bfav = true;
    show("hotcat");
    EXPECT_EQ(lastClick()[0], "289");
    EXPECT_FALSE(showsText(article(1).typename_));
    loadPictures();
    screenshot("news");
    EXPECT_TRUE(showsText(article(1).typename_));
    EXPECT_TRUE(inSight(findText(feed().lastsj[0]->date)));

    intercept("webview");
    // The finger starts and ends on the list; scrolling must not open the article beneath it,
    // which the empty `heard` confirms later.
    drag({400, 600}, {400, 300});
    showMusicStrip();
    scrollToEnd();
    loadPictures();
    screenshot("news-end");
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(aboveMusicStrip(findText("我是有底线的")));
    EXPECT_TRUE(inSight(findText(feed().lastsj.back()->pGroup.back()->title)));
}

TEST_F(NewsTest, AnArticleOpensByItsPictureOrTitleOnly) {
    show("hotcat");
    advance(1100);
    intercept("webview");
    tapText(feed().lastsj[0]->date);
    tapText(QString::number(article(0).nread));
    EXPECT_TRUE(heard.isEmpty());

    tap(QPointF(540, 500));
    EXPECT_EQ(heard.value(0)["url"], article(0).link);
    EXPECT_THAT(lastClick(), ElementsAre("24", "", article(0).id));

    article(1).bfav = true;
    // This value becomes the type in the statistic: it was empty for the first article and is "7"
    // for this one.
    shell::CQApp::second_typeid = "7";
    tap(findText(article(1).title)->localToGlobal({20, 20}));
    EXPECT_EQ(heard.value(1)["url"], article(1).link);
    EXPECT_THAT(lastClick(), ElementsAre("24", "7", article(1).id));
    EXPECT_EQ(shell::CQApp::id, article(1).id);
    EXPECT_TRUE(shell::CQApp::isfav);
}

TEST_F(NewsTest, AFeaturedPictureFillsItsRoundedViewWhateverItsResolution) {
    show("hotcat");
    advance(1000);
    auto* featured = findAll<CJXFrame>().at(0);
    media::CLDImage* picture = nullptr;
    for (auto* candidate : findAll<media::CLDImage>()) {
        // The screen holds other pictures too; the one wanted is the one inside the featured
        // frame.
        if (featured->contains(candidate))
            picture = candidate;
    }

    ASSERT_NE(picture, nullptr);
    for (const QSize resolution : {QSize(60, 34), QSize(1500, 840)}) {
        QImage blue(resolution, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        picture->loadclass(blue);
        const QImage drawn = featured->drawToBitmap(1, picture->boundsIn(featured));
        const QPoint corner = drawn.rect().bottomRight();
        // Two samples on the corner's diagonal. With a radius of 30 px, for example, the arc
        // crosses it about 30 * (1 - 0.707) = 8.8 px in, so 20 px in is picture and 4 px in is
        // transparent.
        EXPECT_EQ(drawn.pixelColor(corner - QPoint(20, 20)), QColor(Qt::blue));
        EXPECT_EQ(drawn.pixelColor(corner - QPoint(4, 4)).alpha(), 0);
    }
}

TEST_F(NewsTest, NewCountersReachTheFeaturedArticleAndTheRows) {
    show("hotcat");
    for (const int index : {0, 1}) {
        // Different numbers, 70000 and 70001, let each article's update be found by its own text.
        const int reads = 70000 + index;
        const QJsonObject info{{"id", article(index).id}, {"hit_amount", reads}};
        server().replaceContent("update_article_param", QJsonObject{{"article_info", info}});
        CGlobalData::g_skkarticle->send(article(index).id);
        settle();
        EXPECT_NE(findText(QString::number(reads)), nullptr);
    }
}

TEST_F(NewsTest, AFeedIsBuiltWhenItArrivesAndReplacedAtTheNextShow) {
    // A copy of the list keeps the groups available after `deliver` has cleared the feed.
    const auto days = feed().lastsj;
    const auto deliver = [this](std::vector<model::PreviewGroupPtr> groups) {
        feed().clear();
        feed().lastsj = std::move(groups);
        CGlobalData::update();
        frame();
    };
    deliver({});
    show("hotcat");
    EXPECT_FALSE(showsText("我是有底线的"));

    deliver(days);
    EXPECT_TRUE(showsText(days[0]->date));
    // A feed that arrives while another is displayed must not disturb the page; it appears after
    // leaving and returning.
    deliver({std::make_shared<model::CPGroupData>(model::CPGroupData{"没有文章的一天", {}})});
    EXPECT_TRUE(showsText(days[0]->date));

    show("duzedokecheng");
    show("hotcat");
    intercept("webview");
    // The same point opened the featured article in the earlier test; a day without articles
    // leaves nothing there to open.
    tap(QPointF(540, 500));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(showsText("没有文章的一天"));
    EXPECT_TRUE(findAll<CSLMKuang>().empty());
    EXPECT_FALSE(showsText(days[0]->pGroup[0]->title));
}

} // namespace
} // namespace coursehome
