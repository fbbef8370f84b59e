/*
 * Works the lists of the editor by flings, drags and taps, and reads the outcome from their own
 * state and from the canvas. The clock has to run after a gesture before a list has come to rest.
 * Marks are strings with one character per row or swatch group, x for set, so that one comparison
 * covers a whole list.
 */
#include "CardTest.h"
#include "heartwords/fontcolor/CFCSelect.h"
#include "heartwords/fontcolor/CFColorList.h"
#include "heartwords/lists/CLabelList.h"
#include "heartwords/lists/CTagList.h"
#include "heartwords/lists/CTileList.h"
#include "media/pictures/CLDImage.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/scrolling/CLock.h"

namespace heartwords {
namespace {

class PickerTest : public CardTest {
protected:
    void SetUp() override { openEditor(); }

    QString sentenceId() const { return canvas().getdata()->txt->id; }

    template <class T>
    QList<T*> all(const platform::Container& parent) const {
        // Matches come in the order of the children, so an index in the result is the position in
        // the list. The search does not go on inside a match.
        QList<T*> found;
        for (const auto& child : parent.children()) {
            if (auto* match = dynamic_cast<T*>(child.get()))
                found.push_back(match);
            else if (const auto* container = dynamic_cast<platform::Container*>(child.get()))
                found << all<T>(*container);
        }
        return found;
    }
};

TEST_F(PickerTest, ALongListFlingsAndSnapsAndItsReleaseSelectsNothing) {
    auto& list = the<CLabelList>();
    const QPointF row = centreOf(findText("愿你眼里有光，心里有爱"));
    fling(row, row - QPointF(0, 200));
    const double released = list.posy();
    advance(150);
    EXPECT_LT(list.posy(), released - 100);
    advance(500);
    // The list stops with its last row at the lower edge: 42 on top and 14 rows of 100 make 1442,
    // and 923 - 1442 = -519.
    EXPECT_EQ(list.posy(), 923 - (42 + 14 * 100));

    // The drag comes back to where it began.
    press(row);
    // The finger ends where it began, but after moving 80 away its release is no longer a tap.
    moveTo(row + QPointF(0, 80));
    moveTo(row);
    release(row);
    advance(600);
    EXPECT_EQ(sentenceId(), "1001");
    EXPECT_EQ(list.posy(), 923 - (42 + 14 * 100));

    // A shorter group is not shown blank, and always rests at the top.
    choose("节日");
    EXPECT_EQ(list.posy(), 0);
    press(row);
    moveTo(row - QPointF(0, 200));
    stage().cancelTouches();
    release(row);
    advance(600);
    EXPECT_TRUE(toolkit::CLock::instance().checkLock());
    EXPECT_EQ(list.posy(), 42);
    choose("生日快乐，我的小寿星");
    EXPECT_EQ(sentenceId(), "1024");
}

TEST_F(PickerTest, OnlyVisibleRowsHoldPictures) {
    choose("贴纸");
    auto& list = the<CTileList>();
    // Forty tiles at four a row make the ten marks below. A picture counts as loaded once its
    // texture is wider than 1.
    list.setData(std::vector<QString>(40, list.data().front()));
    const auto rowsWithPictures = [&] {
        rest();
        QString marks;
        for (const auto* row : all<CFTileItem>(list))
            marks += all<media::CLDImage>(*row).front()->getImage()->texture()->width() > 1 ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(rowsWithPictures(), "xxxx......");
    // Rows are 232 apart, so the first six end about 1400 down and are out of view at -1430, which
    // leaves the last four.
    list.setPosy(-1430);
    EXPECT_EQ(rowsWithPictures(), "......xxxx");
}

TEST_F(PickerTest, TheChosenTagOutlastsTheTabAndTheScreen) {
    const auto markedTags = [&] {
        QString marks;
        for (const auto* row : all<CTagItem>(the<CTagList>()))
            marks += row->bselect() ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(markedTags(), "x...");
    choose("小小的脚丫，走大大的世界");
    choose("亲情");
    EXPECT_EQ(the<CLabelList>().nindex(), -1);
    choose("文字");
    EXPECT_EQ(markedTags(), "..x.");

    tapNamed("_btnback");
    rest();
    choose("编辑");
    // The tag is kept, while the card is the suggested one again.
    EXPECT_EQ(markedTags(), "..x.");
    EXPECT_TRUE(showsText("大手牵小手"));
    EXPECT_EQ(sentenceId(), "1001");

    choose("背景");
    EXPECT_EQ(markedTags(), "x..");
    EXPECT_FALSE(findNamed("excolorlist"));
    EXPECT_FALSE(findNamed("labellist"));
}

TEST_F(PickerTest, ThePaletteMarksOneSwatchAndADragPicksNone) {
    const auto swatches = all<CFCSelect>(the<CFColorList>());
    ASSERT_EQ(swatches.size(), 30);
    // Worked out anew at each call, because the flings move the swatches.
    const auto centre = [&](int index) { return swatches[index]->localToGlobal({38, 38}); };
    tap(centre(5));
    tap(centre(7));
    EXPECT_EQ(canvas().textcolor(), 0xB73339);

    for (int i = 0; i < 4; ++i) {
        fling({900, centre(7).y()}, {250, centre(7).y()});
        advance(600);
    }
    EXPECT_EQ(canvas().textcolor(), 0xB73339);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(swatches[i]->select(), i == 7);
    tap(centre(29));
    EXPECT_EQ(canvas().textcolor(), 0x350563);
    screenshot("heartwords-palette");
}

} // namespace
} // namespace heartwords
