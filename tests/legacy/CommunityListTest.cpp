/*
 * Checks how the older community list pages, switches category, opens articles and returns to its
 * place. SetUp() fills the first category up to 45 articles before the screen is added, so that
 * the list has more than one page to load. open() shows the screen and waits for its requests, and
 * the webview route keeps the address of a tapped article in m_opened.
 */
#include "support/SmallStageTest.h"

#include "coursehome/news/CSLMKuang.h"
#include "legacy/community/SSYEHT.h"
#include "model/parenting/CYEHTData.h"
#include "shell/hubs/CGlobalData.h"

namespace {

using shell::CGlobalData;

class CommunityListTest : public support::SmallStageTest {
protected:
    // The first category gets 45 articles.
    void SetUp() override {
        startSignedIn();
        ASSERT_GE(CGlobalData::g_yehtdata->all.size(), 2u);
        ASSERT_FALSE(articles().empty());
        while (articles().size() < 45) {
            // Each copy is an object of its own, so its new id leaves the source unchanged. The id
            // uses the size after the push: with 20 articles, the first copy is "copy21".
            articles().push_back(
                std::make_shared<model::CPreviewData>(*articles().at(articles().size() / 2)));
            articles().back()->id = "copy" + QString::number(articles().size());
        }
        CGlobalData::g_yehtdata->bDirty = false;
        m_list = &addScreen<legacy::SSYEHT>(
            "circle", {{"back", EmptyScreen}, {"webview", [this](platform::Event& event) {
                                                   m_opened = event.field("url").toString();
                                               }}});
        open();
    }

    void open() {
        show("circle");
        advance(1100);
        settle();
    }

    static model::Previews& articles() { return CGlobalData::g_yehtdata->all.front(); }

    // Those out of sight count too.
    int rowCount() const {
        const auto shown = findAll<coursehome::CSLMKuang>();
        // The rows share a parent that has one further child, which is not counted.
        return shown.empty() ? 0 : shown.front()->parent()->numChildren() - 1;
    }

    void pullPastEnd() {
        // With 206 to a row and 816 in view, 30 rows end at 30 * 206 - 816 = 5364. The drag then
        // pulls 100 beyond that.
        m_list->setvertScrollBar(rowCount() * 206 - 816);
        drag({320, 800}, {320, 700});
        advance(3000);
    }

    legacy::SSYEHT* m_list = nullptr;
    QString m_opened;
};

TEST_F(CommunityListTest, PagesByTenAndStartsOverInAnotherCategory) {
    EXPECT_EQ(rowCount(), 30);
    // After 40 only 5 articles are left, and a pull with none left adds nothing.
    for (const int expected : {40, 45, 45}) {
        pullPastEnd();
        EXPECT_EQ(rowCount(), expected);
    }
    screenshot("legacy-community-end");

    const auto& community = CGlobalData::g_yehtdata;
    tapText(community->m_artx[1]);
    advance(500);
    settle();
    EXPECT_EQ(rowCount(), std::ssize(community->all[1]));
    EXPECT_EQ(m_list->getverScrollBar(), 0);
    EXPECT_EQ(server().lastRequest("stats").parameter("type_id"), community->gettypeid(1));
    tapText(community->m_artx[0]);
    // The list starts again at 30, although 45 rows had been reached here before.
    EXPECT_EQ(rowCount(), 30);
}

TEST_F(CommunityListTest, OpensArticlesFollowsTheirCountersAndKeepsItsPlace) {
    advance(1500);
    settle();
    advance(1500);
    screenshot("legacy-community");
    tap({120, 250});
    EXPECT_EQ(m_opened, articles()[0]->link);

    articles()[0]->nread = 4321;
    shell::CMain::instance()->updatevalue1(articles()[0]);
    advance(1000);
    EXPECT_TRUE(findText("4321"));

    m_list->setvertScrollBar(2000);
    tapTexture("backgrey");
    EXPECT_EQ(activeScreenId(), EmptyScreen);
    open();
    EXPECT_EQ(m_list->getverScrollBar(), 2000);
    EXPECT_EQ(rowCount(), 30);
}

} // namespace
