/*
 * Checks how picture views get from an address or path to a shown texture, through shared
 * requests, a queue of downloads, decoding and the table of saved files. Views are created on the
 * stage and loaded at once; the tests then move the clock and look at the width of the texture,
 * since each test picture has a width of its own. Request counts on the server show whether a
 * picture came from the network or from storage. Nothing arrives or is decoded unless the test
 * settles, waits or advances.
 */
#include "media/cache/CMainData.h"
#include "media/cache/CNCacheTable.h"
#include "media/pictures/CLDIcon.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/storage/CDataManager.h"
#include "platform/display/Bitmap.h"
#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Files.h"
#include "shell/hubs/CGlobalData.h"
#include "support/AppTest.h"
#include "toolkit/controls/MyImageEx.h"

namespace {

using media::CLDImage;
using media::CMainData;
using standin::Fault;

// Pictures are told apart by their width.
QByteArray picture(int width) {
    QImage image(width, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    return platform::bitmap::encodePng(image);
}

// Returns 0 when there is no texture or just the shared transparent one, so 0 means that no
// picture is shown. A placeholder has to be looked for separately.
template <class View>
double shownWidth(const View& view) {
    const auto texture = view->getImage()->texture();
    return texture && texture != platform::Texture::transparent() ? texture->width() : 0;
}

class PicturesTest : public support::AppTest {
protected:
    // The width is part of the address, so serving the same width again gives the same address and
    // its requests are counted together.
    QString serve(int width) { return server().serve(QString("/test/%1.png").arg(width), picture(width)); }

    std::shared_ptr<CLDImage> viewOf(const QString& url, const QString& savefile = {}) {
        const auto view = stage().add<CLDImage>(300, 200, 0xF8F8F8, true);
        view->setSize(300, 200);
        view->loadres(url, savefile);
        return view;
    }

    bool waitFor(const std::shared_ptr<CLDImage>& view, int width) {
        return waitUntil([&] { return shownWidth(view) == width; });
    }
};

// All ten views want the same address, so one request must feed them all. Decoding is spread over
// time: at most two views are filled once the network is quiet, and the rest within 250 ms.
TEST_F(PicturesTest, TenViewsShareOneRequestAndDecodeOneAfterAnother) {
    const QString url = serve(40);
    std::vector<std::shared_ptr<CLDImage>> views;
    for (int i = 0; i < 10; ++i)
        views.push_back(viewOf(url));
    // Counts filled views. The algorithm can't deduce a template passed by name, which is why the
    // view type is spelled out.
    const auto shown = [&] {
        return std::count_if(views.begin(), views.end(), shownWidth<decltype(views[0])>);
    };

    settle();
    EXPECT_LE(shown(), 2);
    advance(250);
    EXPECT_EQ(shown(), 10);
    EXPECT_EQ(server().count(url), 1);
    // The picture is 40 by 20, yet the view keeps the 300 by 200 it was given.
    EXPECT_NEAR(views[0]->width(), 300, 0.01);
    EXPECT_NEAR(views[0]->height(), 200, 0.01);
}

TEST_F(PicturesTest, TheSaveFileSparesTheNextRunTheRequestUnlessThePictureHasGone) {
    startAsGuest();
    const QString url = serve(40);
    ASSERT_TRUE(waitFor(viewOf(url), 40));
    shell::CGlobalData::g_dataManager->save();
    // Forgetting the entry after saving means that only loading the save can bring it back. The
    // next view then needs no request.
    CMainData::g_ncacheTable->removeurl(url);
    ASSERT_TRUE(shell::CGlobalData::loaddata());

    ASSERT_TRUE(waitFor(viewOf(url), 40));
    EXPECT_EQ(server().count(url), 1);

    // The entry is still in the table but its file is gone, so the picture must be fetched a
    // second time.
    platform::files::remove(storagePath(CMainData::g_ncacheTable->checkurl(url)));
    ASSERT_TRUE(waitFor(viewOf(url), 40));
    EXPECT_EQ(server().count(url), 2);
}

// Both sources are PNG. The ending of the save name decides the stored format, seen in the first
// bytes: FF D8 for JPEG, 89 and "PNG" for PNG.
TEST_F(PicturesTest, TheSaveNameChoosesTheEncoding) {
    ASSERT_TRUE(waitFor(viewOf(serve(40), "images/a.jpg"), 40));
    ASSERT_TRUE(waitFor(viewOf(serve(50), "images/b.png"), 50));
    EXPECT_TRUE(readStorage("images/a.jpg").startsWith("\xFF\xD8"));
    EXPECT_TRUE(readStorage("images/b.png").startsWith("\x89PNG"));
}

TEST_F(PicturesTest, TwoDownloadsRunAtOnceAndQueuedOnesStartHalfASecondApart) {
    frame();
    for (const int width : {40, 50, 60, 70})
        viewOf(serve(width));
    settle();
    EXPECT_EQ(server().count("/test/"), 2);
    // With two requests made at the start, the third and fourth follow one by one. Each is still
    // missing after 400 ms and there after 512.
    for (const int expected : {3, 4}) {
        advance(400);
        settle();
        EXPECT_EQ(server().count("/test/"), expected - 1);
        advance(112);
        settle();
        EXPECT_EQ(server().count("/test/"), expected);
    }
}

// Several views ask for a held picture and then turn to something else: another address, an empty
// one, or clean(). The late reply must not reach any of them.
TEST_F(PicturesTest, ARecycledViewNeverShowsItsEarlierPicture) {
    const QString slow = serve(40);
    server().fail(slow, {Fault::Held});
    const auto recycled = viewOf(slow);
    const auto emptied = viewOf(slow);
    const auto released = viewOf(slow);
    const auto witness = viewOf(slow);
    const auto icon = stage().add<media::CLDIcon>(100, 100);
    icon->loadres(slow);

    recycled->loadres(serve(50));
    icon->loadres(serve(50));
    emptied->loadres("");
    released->clean();
    ASSERT_TRUE(waitFor(recycled, 50));
    server().release();
    // The witness still wants the slow picture. Once it shows, the reply has surely arrived, and
    // the other views had their chance to take it wrongly.
    ASSERT_TRUE(waitFor(witness, 40));
    advance(200);

    EXPECT_EQ(shownWidth(recycled), 50);
    EXPECT_EQ(shownWidth(icon), 50);
    EXPECT_EQ(shownWidth(emptied), 0);

    released->loadres("");
    EXPECT_EQ(shownWidth(released), 0);
}

TEST_F(PicturesTest, AFailureLeavesThePlaceholderAndIsTriedAgain) {
    startAsGuest();
    const QString url = serve(40);
    // The fault applies once, so loading the same address in the same view again can succeed. It
    // does so only because the failure left no entry in the table.
    server().fail(url, {Fault::NotJson, 1});
    const auto view = viewOf(url);
    ASSERT_TRUE(waitUntil([&] { return showsText("文件加载失败：" + url); }));
    EXPECT_TRUE(view->contains(findTexture("pic01")));
    EXPECT_EQ(CMainData::g_ncacheTable->checkurl(url), "");

    view->loadres(url);
    ASSERT_TRUE(waitFor(view, 40));
    EXPECT_FALSE(view->contains(findTexture("pic01")));
}

TEST_F(PicturesTest, LocalPathsAreReadOnlyInsideStorageAndThePackage) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("images.png");
    platform::files::write(outside, picture(40));
    writeStorage("images/own.png", picture(50));

    std::vector<std::shared_ptr<CLDImage>> refused;
    // Three ways to name one file outside: plainly, as a file address, and by climbing from an
    // allowed folder. Twenty steps up lead past the root from any usual depth. The file is a good
    // picture, so a width of 0 means it was refused.
    for (const QString& path :
         {outside, "file://" + outside, "images/" + QString("../").repeated(20) + outside})
        refused.push_back(viewOf(path));
    const auto stored = viewOf("images/own.png");
    const auto packaged = viewOf("pictures/icon128.png");
    settle();

    EXPECT_EQ(shownWidth(stored), 50);
    EXPECT_EQ(shownWidth(packaged), 128);
    for (const auto& view : refused)
        EXPECT_EQ(shownWidth(view), 0) << view->url().toStdString();
}

TEST_F(PicturesTest, AParentHearsTheSizeOfTheMaskedPictureOncePerLoad) {
    writeStorage("images/own.png", picture(50));
    // The mask cuts the 50 by 20 picture to 30 by 10, and that is the size the parent must be
    // told.
    const auto view = stage().add<CLDImage>(100, 100, 0xFFFFFF, false,
                                            [](const QImage& p) { return p.copy(0, 0, 30, 10); });
    QList<QSize> heard;
    stage().addEventListener(CLDImage::ExchangeImage, &stage(), [&](platform::Event& event) {
        heard << QSize(event.field("w").toInt(), event.field("h").toInt());
    });

    // Four loads lead to two messages: repeating a path counts only when asked for with the flag,
    // and a picture handed over directly sends none.
    for (const bool again : {false, false, true}) {
        view->loadfile("images/own.png", again);
        frame();
    }
    view->loadclass(QImage(5, 5, QImage::Format_RGB32));
    EXPECT_EQ(heard, QList<QSize>(2, QSize(30, 10)));
}

TEST_F(PicturesTest, APictureThatArrivesWhileMinimisedShowsAfterwards) {
    const auto view = viewOf(serve(40));
    runtime().setActive(false);
    settle();
    advance(100);
    runtime().setActive(true);
    // Checked without another frame, so the picture must be in place as soon as the application is
    // active again.
    EXPECT_EQ(shownWidth(view), 40);
}

} // namespace
