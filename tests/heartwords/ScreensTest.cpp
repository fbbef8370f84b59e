#include "CardTest.h"
#include "dialogs/notices/CInfomation.h"
#include "heartwords/picker/CXinYuEditView.h"
#include "heartwords/screens/SSXinYuReedit.h"
#include "heartwords/templates/CXinyinData.h"
#include "platform/display/Bitmap.h"
#include "shell/hubs/CQApp.h"
#include "shell/navigation/CMapHandle.h"
#include "shell/root/CMain.h"
#include "web/screen/CWBCtrl.h"
#include "web/screen/CWebView.h"

namespace heartwords {
namespace {

// Counts exact matches only. pixel() has the alpha in its top byte, so the colour gets 0xFF there,
// and the blended edges of letters are left out.
int countPixels(const QImage& picture, QRgb color) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == (0xFF000000 | color);
    }
    return count;
}

class ScreensTest : public CardTest {
protected:
    using CardTest::CardTest;

    // Needs a card saved before, since constLast() must not be called on an empty list.
    QString lastCardId() { return server().state().records["cards"].constLast()["id"].toString(); }

    void reopen(const QString& id) {
        screen<SSXinYuReedit>("reeditxinyu")->setid(id);
        show("reeditxinyu");
        rest();
    }

    void reopenFromItsPage(const QString& id) {
        shell::CMain::instance()->onview1(shell::CMapHandle::signedPage("html/#/ownheartlan?uid="));
        const auto page = [] { return web::CWBCtrl::getinstance().webview->getcurrent(); };
        // A tap before the page has slid to x = 0 would miss the card. The page is asked for anew
        // at each check, as there may be none yet.
        ASSERT_TRUE(waitUntil([&] {
            return page() && page()->nativeView().attached() && page()->nativeView().viewPort().x() == 0;
        }));
        tapInPage(page()->nativeView(), "[data-card='" + id + "']");
        ASSERT_TRUE(waitUntil([&] { return activeScreenId() == "reeditxinyu"; }));
        rest();
    }

    void showEveryView(const QString& prefix) {
        openPreview();
        screenshot(prefix + "-preview");
        choose("编辑");
        tap(onStage(placeOf(sticker())));
        screenshot(prefix + "-sentences");
        choose("贴纸");
        rest(AllTiles);
        screenshot(prefix + "-stickers");
        choose("背景");
        choose("纯色");
        screenshot(prefix + "-colours");
        choose("长图");
        pickCell("tilelist", 1);
        screenshot(prefix + "-tall");

        // The lists end at the bar, and the bar at the bottom of the stage.
        const QRectF bar = findNamed("_imgbar")->boundsIn(nullptr);
        EXPECT_GE(bar.bottom(), stage().stageHeight());
        // The point 652 - 136 = 516 down the list must meet the top of the bar, give or take 12.
        EXPECT_NEAR(findNamed("tilelist")->localToGlobal({0, 652 - 136}).y(), bar.top(), 12);

        choose("保存");
        screenshot(prefix + "-save");
        choose("保存到手机相册");
        EXPECT_EQ(server().lastRequest(Upload).field("height"), "2436");
        const QImage card = services().album.saved.at(0);
        // The upload gives the height on a width of 1125, and the picture is the same card at
        // 1080: 2436 * 1080 / 1125 = 2338.56, so 2339 rows. The opaque pixel near the last row
        // shows that the card is drawn down to its foot, even where the stage is shorter.
        EXPECT_EQ(card.size(), QSize(1080, 2339));
        EXPECT_EQ(qAlpha(card.pixel(540, 2330)), 255);
    }
};

class ShortScreensTest : public ScreensTest {
protected:
    ShortScreensTest() : ScreensTest(ShortStage) {}
};

TEST_F(ScreensTest, EveryViewFitsTheStage) {
    showEveryView("heartwords");
}

TEST_F(ShortScreensTest, EveryViewFitsAndATallCardIsSavedWhole) {
    showEveryView("heartwords-short");
}

TEST_F(ScreensTest, TheSuggestedCardIsSavedToTheAlbumAndUploaded) {
    openPreview();
    tapText("圈子");
    EXPECT_EQ(activeScreenId(), "homeland");
    raise("xinyu");
    rest();
    EXPECT_TRUE(showsText("慢慢长大"));

    tapText("保存");
    settle();
    // Half a second only, because a full rest would outlast the toast.
    advance(500);
    EXPECT_TRUE(showsText("图片已保存到相册！"));
    EXPECT_FALSE(shell::CQApp::wait->isPopuped());
    EXPECT_EQ(services().album.saved.at(0).size(), QSize(1080, 1079));

    const standin::Request upload = server().lastRequest(Upload);
    EXPECT_THAT(upload.parameterNames(), ElementsAre("uid", "token", "device_id"));
    const standin::Request::Pairs fields{{"uid", account().uid}, {"background", "2001"}, {"language", "1001"},
                                         {"air_bubble", "3002"}, {"width", "1125"},      {"height", "1125"},
                                         {"color", "14239851"}};
    // The pairs are compared in order. 14239851 is 0xD9486B in decimal, the text colour that must
    // come back when the card is reopened.
    EXPECT_EQ(upload.fields, fields);
    EXPECT_EQ(upload.uploads.at(0).fileName, account().uid + ".jpg");
    EXPECT_TRUE(upload.upload("file").startsWith("\xFF\xD8\xFF")) << "a JPEG";
    EXPECT_EQ(platform::bitmap::decode(upload.upload("file")).size(), QSize(1080, 1079));

    // It has no placement, so it opens like a starter card.
    reopen(lastCardId());
    EXPECT_EQ(placeOf(sentence()), QPointF(562, 562));
    EXPECT_EQ(sticker().getrect(), QRectF(400, 100, 300, 300));
    EXPECT_EQ(canvas().textcolor(), 0xD9486B);
}

TEST_F(ScreensTest, FailuresAreReportedAndNeverLeaveTheWaitPopup) {
    openPreview();
    services().album.failing = true;
    // An error reply, a dropped connection and a body that is not JSON must all end alike, with
    // the message shown and the popup gone.
    for (const Fault::Kind kind : {Fault::ErrorReply, Fault::Dropped, Fault::NotJson}) {
        server().fail(Upload, {kind});
        tapText("保存");
        settle();
        advance(500);
        EXPECT_TRUE(showsText("存档失败"));
        EXPECT_FALSE(shell::CQApp::wait->isPopuped());
    }
    EXPECT_GE(server().count(Upload), 3);
}

TEST_F(ScreensTest, EveryPickChangesTheCardAndTheSavedPictureIsWhatShowed) {
    openEditor();
    choose("晚安");
    EXPECT_FALSE(showsText("慢慢长大"));
    choose("月亮值班啦，你安心睡吧");
    drag(onStage({562, 562}), onStage({562, 700}));
    tap(findNamed("excolorlist")->localToGlobal({238, 54}));
    rest();
    // The drag took the sentence down by 138, and picking a colour has put it back in the middle.
    EXPECT_EQ(placeOf(sentence()), QPointF(562, 562));
    choose("背景");
    choose("纯色");
    pickCell("quadlist", 2);
    choose("贴纸");
    // With four tiles a row, column 1 of row 1 is the sixth tile, uploaded below as 3006.
    pickCell("tilelist", 1, 1);
    EXPECT_EQ(placeOf(sticker()), QPointF(550, 250));

    // Backing out of the dialog saves nothing and brings the controls back.
    EXPECT_TRUE(showsFrame());
    choose("保存");
    EXPECT_FALSE(showsFrame());
    EXPECT_FALSE(findText("贴纸"));
    // Taken while the dialog hides the frame and the tabs, so that the card in it can be compared
    // with the saved one.
    const QImage shown = stage().drawToBitmap();
    tapNamed("_btnback");
    EXPECT_TRUE(findText("贴纸"));
    EXPECT_TRUE(services().album.saved.empty());

    const standin::Request upload = save();
    // A card from the editor adds its words and the place, turn and scale of both units, which the
    // suggested card is saved without.
    EXPECT_THAT(fieldNames(upload), ElementsAre("uid", "background", "language", "air_bubble", "width",
                                                "height", "color", "text", "tx_x", "tx_y", "tx_rotation",
                                                "tx_scale", "sp", "sp_x", "sp_y", "sp_rotation", "sp_scale"));
    EXPECT_EQ(upload.field("background"), "2009");
    EXPECT_EQ(upload.field("language"), "1016");
    EXPECT_EQ(upload.field("air_bubble"), "3006");
    EXPECT_EQ(upload.field("color"), QString::number(0x231915));

    const QImage card = services().album.saved.at(0);
    // Cuts the card's area out of the stage picture. Colour counts are compared instead of single
    // pixels, and may differ by a fifth.
    const QImage onScreen = shown.copy(card.rect().translated(onStage({0, 0}).toPoint()));
    for (const QRgb color : {0xDFF5E3, 0x231915}) {
        const int count = countPixels(card, color);
        EXPECT_GT(count, 500);
        EXPECT_NEAR(count, countPixels(onScreen, color), count * 0.2);
    }
}

TEST_F(ScreensTest, ASaveWaitsForAPickedPictureAndNeverShowsThePreviousOne) {
    openEditor();
    const auto pickAndSave = [&](const QString& path, Fault::Kind fault) {
        QImage blue(64, 64, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        const QString url = server().serve(path, platform::bitmap::encodePng(blue));
        server().fail(path, {fault});
        // Only the background is set, and the save starts at once, while a held picture is still
        // on its way.
        canvas().setdata({.bk = XyElement{.type = CXinyinData::TYPE_ELEMENT_IMAGE, .burl = url, .h = 1125}});
        canvas().dosave();
        advance(1000);
    };
    const auto& album = services().album.saved;

    pickAndSave("/late.png", Fault::Held);
    EXPECT_TRUE(album.empty());
    EXPECT_EQ(findAll<dialogs::CInfomation>().size(), 1u);
    // With the reply no longer held, the one save goes on by itself, and a red part below 10 shows
    // that the blue picture is in it.
    server().clearFaults();
    rest();
    ASSERT_EQ(album.size(), 1u);
    EXPECT_LT(qRed(album[0].pixel(20, 1000)), 10);

    // A picture that cannot be had leaves its white placeholder.
    pickAndSave("/broken.png", Fault::HttpError);
    rest();
    ASSERT_EQ(album.size(), 2u);
    EXPECT_EQ(album[1].pixelColor(20, 1000), QColor(Qt::white));
    EXPECT_EQ(server().count(Upload), 2);

    // Leaving the editor gives the save up.
    pickAndSave("/left.png", Fault::Held);
    raise("back");
    server().clearFaults();
    rest();
    // The picture can arrive by now, but the save was given up, so the album keeps its two cards.
    EXPECT_EQ(album.size(), 2u);
    EXPECT_TRUE(findAll<dialogs::CInfomation>().empty());
}

TEST_F(ScreensTest, ASentenceThatFillsItsLinesIsWhole) {
    openEditor();
    // Adds up the opacity of the sentence's own texture, so the sum grows with each character
    // drawn and shrinks when one is cut off.
    const auto inkOf = [&](const QString& text) {
        canvas().setdata({.txt = XyElement{.text = text}});
        const auto picture = std::dynamic_pointer_cast<platform::Image>(sentence().getChildAt(0));
        const QImage pixels = picture->texture()->image();
        double ink = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                ink += qAlpha(pixels.pixel(x, y));
        }
        return ink;
    };
    const double one = inkOf("国");
    // 112 characters should weigh 112 times as much as one. A lost run of 16 would give about 96,
    // far outside the tolerance of 3.
    EXPECT_NEAR(inkOf(QString("国").repeated(16 * 7)) / one, 16 * 7, 3);
}

TEST_F(ScreensTest, ThePanelFollowsTheCardsShapeAndClosesOnlyOverATallOne) {
    openEditor();
    const auto& panel = the<CXinYuEditView>();
    // Taps the spot of the close button whether or not there is one, which shows that over a
    // square card the panel stays at 1223.
    const auto close = [&] {
        tap(panel.localToGlobal({1062, 34}));
        rest();
    };
    EXPECT_FALSE(findNamed("_btnclose"));
    close();
    EXPECT_EQ(panel.y(), 1223);
    EXPECT_EQ(canvas().y(), 148);

    choose("背景");
    choose("长图");
    pickCell("tilelist", 3);
    EXPECT_EQ(panel.y(), 1223) << "the fourth tile is empty";
    pickCell("tilelist", 0);
    EXPECT_EQ(panel.y(), 1641);
    EXPECT_EQ(canvas().y(), 0);
    ASSERT_TRUE(findNamed("_btnclose"));
    EXPECT_EQ(findNamed("_btnclose")->alpha(), 1);
    close();
    // 2282 is the closed position, from which picking a tab brings the panel back up to 1641.
    EXPECT_EQ(panel.y(), 2282);

    choose("背景");
    EXPECT_EQ(panel.y(), 1641);
    choose("纯色");
    pickCell("quadlist", 0);
    EXPECT_EQ(panel.y(), 1223);
    tapNamed("_btnback");
    EXPECT_EQ(activeScreenId(), "xinyuview");
}

TEST_F(ScreensTest, ACardReopenedFromItsPageAndSavedUntouchedUploadsTheSame) {
    openEditor();
    tap(findNamed("excolorlist")->localToGlobal({238, 54}));
    rest();
    for (TouchUnit* unit : std::initializer_list<TouchUnit*>{&sentence(), &sticker()}) {
        // The fractions show whether a position survives the upload and the reopening. The tap on
        // an empty spot at the end lets go of the unit; otherwise the drag meant for the sticker
        // would move the sentence.
        drag(onStage(placeOf(*unit)), onStage(placeOf(*unit) + QPointF(-170.6, 90.3)));
        const QPointF handle = centreOf(findTexture("edrotation"));
        drag(handle, handle + QPointF(40, 90));
        tap(onStage({1050, 50}));
    }
    const standin::Request first = save();
    // Makes sure that turn and scale have left 0 and 1, or the comparison below would hold for
    // defaults too.
    EXPECT_GT(first.field("tx_rotation").toDouble(), 0.1);
    EXPECT_GT(first.field("sp_scale").toDouble(), 1.1);

    reopenFromItsPage(lastCardId());
    screenshot("heartwords-reopened");
    EXPECT_EQ(save().fields, first.fields);
    EXPECT_EQ(server().count(Upload), 2);
    EXPECT_EQ(services().album.saved.at(1), services().album.saved.at(0));

    // The same words on a card of another placement and without a sticker inherit nothing.
    server().patchContent("heartlan_edit_init",
                          {{"air_bubble", QJsonValue::Null}, {"tx_x", "300"}, {"tx_scale", "nonsense"}});
    // The last card is now the one from the second save. Without a sticker it uploads an empty
    // air_bubble, the 300 is kept, and a scale that is not a number becomes 1.
    reopen(lastCardId());
    const standin::Request bare = save();
    EXPECT_EQ(bare.field("air_bubble"), "");
    EXPECT_EQ(bare.field("sp"), "true");
    EXPECT_EQ(bare.field("tx_x"), "300");
    EXPECT_EQ(bare.field("tx_scale"), "1");
}

} // namespace
} // namespace heartwords
