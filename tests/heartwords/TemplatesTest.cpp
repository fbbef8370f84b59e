/*
 * Checks how replies of the server become groups and cards, first on small JSON samples without
 * the application, then in the running editor when one catalogue cannot be loaded. The readers
 * turn parsed JSON into lists, and a CXinyinData given such lists deals cards from them. The last
 * test depends on its order: a failed load, a retry into the open editor, then a load with nothing
 * left to do.
 */
#include "CardTest.h"
#include "baselib/values/LooseJson.h"
#include "heartwords/requests/CSKXinYu.h"
#include "heartwords/requests/CardRecords.h"
#include "shell/hubs/CGlobalData.h"

namespace heartwords {
namespace {

using baselib::json::parse;
using shell::CGlobalData;

TEST(Templates, ABackgroundIsAColourASquareOrATallPicture) {
    const auto groups = readBackgrounds(parse(R"([
        {"tname": "甲", "tag": "NEW", "sub_info": [
            {"id": 1, "path_file2": "b", "background": "FF8000"},
            {"id": 2, "path_file1": "a", "path_file2": "b", "path_file3": "c"},
            {"id": 3, "path_file1": "a", "path_file3": "c"},
            {"id": 4, "path_file1": "a"}, 7]},
        {"tname": "乙", "tag": "new"}])"));
    QStringList read;
    for (const XyElement& e : groups.at(0).aqz)
        read << QString("%1 %2 %3 %4 %5").arg(e.id).arg(e.type).arg(e.value, 0, 16).arg(e.burl).arg(e.h);
    // A background colour wins over a picture, and path_file2 over path_file3. The entry with
    // path_file1 alone and the bare 7 are left out, so three of five remain.
    EXPECT_THAT(read, ElementsAre("1 15 ff8000  0", "2 16 0 b 1125", "3 16 0 c 2436"));
    EXPECT_FALSE(groups.at(0).groupnewflag);
    // The flag needs the tag in lower case; NEW does not set it.
    EXPECT_TRUE(groups.at(1).groupnewflag);
    EXPECT_TRUE(groups.at(1).aqz.empty());
}

TEST(Templates, AStickerThatStatesAnAxisHasNoPlace) {
    const auto groups = readStickers(parse(R"([{"sub_info": [
        {"path_file3": "c", "x_axis": "25"}, {"path_file3": "c", "x_axis": "0"}, {"path_file3": "c", "x_axis": 0},
        {"path_file3": "c", "x_axis": ""}, {"path_file3": "c"}, {"path_file1": "a", "x_axis": "25"}]}])"));
    std::vector<double> places;
    for (const XyElement& sticker : groups.at(0).aqz)
        places.push_back(sticker.x);
    // The texts 25 and 0 both give -1, while the number 0, an empty text and a missing axis give
    // 0. The sticker without path_file3 is dropped, hence five places from six entries.
    EXPECT_THAT(places, ElementsAre(-1, -1, 0, 0, 0));
}

TEST(Templates, AStarterCardPairsElementsByPositionUpToTheShortestList) {
    CXinyinData model;
    EXPECT_FALSE(model.getmixdata());
    model.acurrent = readStarterCards(parse(R"([{"language_id": 1, "air_bubble": []}])"));
    EXPECT_FALSE(model.getmixdata());

    model.acurrent = readStarterCards(parse(R"([
        {"language_id": 1, "background_id": 1, "color": "565656", "air_bubble": {"air_bubble_id": 1}},
        {"language_id": 2, "background_id": 2, "color": "565656", "air_bubble": {"air_bubble_id": 2}},
        {"language_id": 3, "background_id": 3, "air_bubble": ""}])"));
    QSet<QString> drawn;
    for (int i = 0; i < 200; ++i) {
        const XyCard card = model.getmixdata().value();
        drawn << card.txt->id + card.bk->id + card.sp->id + QString::number(card.txt->color, 16);
    }
    // The three parts of a card come from the same position. The third is out because it has no
    // sticker, which makes the shortest list two long.
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("111565656", "222565656"));
    EXPECT_TRUE(model.getdataarray(CXinyinData::TYPE_TEXT, -1).empty());
    EXPECT_TRUE(model.getdataarray(CXinyinData::TYPE_BACKGROUND, 99).empty());
}

TEST_F(CardTest, AFailedCatalogueEndsTheChainAndTheNextTryFillsTheOpenEditor) {
    server().fail("choose_background");
    openPreview();
    // The catalogues are fetched one after another, so the stickers are not asked for once the
    // backgrounds have failed.
    EXPECT_EQ(server().count("choose_air_bubble"), 0);
    tapText("编辑");
    tapText("保存");
    EXPECT_EQ(activeScreenId(), "xinyuview");
    EXPECT_EQ(server().count(Upload), 0);

    show("xinyuedit");
    rest();
    choose("贴纸");
    EXPECT_TRUE(findText("选择贴纸"));
    EXPECT_FALSE(findNamed("taglist"));

    server().clearFaults();
    CGlobalData::g_skxinyu->init();
    rest();
    // The first load and the retry make two, so the retry starts again at the head of the chain.
    EXPECT_EQ(server().count("heartlan_init"), 2);
    EXPECT_TRUE(findText("萌宠"));
    EXPECT_TRUE(canvas().getdata());

    server().clearRequests();
    CGlobalData::g_skxinyu->init();
    settle();
    // With everything loaded, another init() sends nothing.
    EXPECT_EQ(server().count("/api/"), 0);
    EXPECT_FALSE(CGlobalData::g_xinyudata->bDirty);
}

} // namespace
} // namespace heartwords
