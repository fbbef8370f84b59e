/*
 * Follows a picture from the camera or gallery through cropping and scaling to the album. The
 * tests use a picture that is red on the left and blue on the right, so single pixels tell how it
 * was moved, turned or scaled. The simulated services hand out the picture and record what is
 * saved. Most tests share a CCamera whose callback fills photo; the download test runs with a
 * server instead, as it fetches its pictures.
 */
#include "DialogTest.h"
#include "dialogs/notices/CInfomation.h"
#include "dialogs/photo/CCamera.h"
#include "dialogs/photo/CCameraSave.h"
#include "dialogs/photo/CPhotoModifyDlg_big.h"
#include "platform/display/Bitmap.h"
#include "platform/net/HttpTransfer.h"
#include "shell/hubs/CQApp.h"
#include "support/AppTest.h"

using namespace dialogs;
using namespace platform;
using Outcome = PickedPicture::Outcome;

namespace {

constexpr QRgb Red = 0xFFFF0000, Blue = 0xFF0000FF, White = 0xFFFFFFFF, Black = 0xFF000000;

// Red on the left and blue on the right.
QImage halves() {
    QImage picture(1000, 500, QImage::Format_RGB32);
    QImage right(1, 1, QImage::Format_RGB32);
    picture.fill(Red);
    right.fill(Blue);
    // The single blue pixel is stretched over the right half, from x = 500 to 999.
    bitmap::draw(picture, {500, 0, 500, 500}, right);
    return picture;
}

class PhotoTest : public DialogTest {
protected:
    PhotoTest() {
        services().gallery.next = services().camera.next = {Outcome::Picked, halves()};
        // The fraction is cut off, not rounded: 640.9 gives photos of 640 by 640.
        camera.setPhotoSize({640.9, 640.9}, [this](const QImage& picture) { photo = picture; });
    }

    // Opens the gallery picture for cropping, drags it from the middle of the stage, presses the
    // turn button as often as asked and confirms. The exchange leaves photo empty, so a crop that
    // delivers nothing can't pass with the previous picture.
    QImage crop(QPointF by, int turns = 0) {
        camera.doOpen(true);
        frame();
        drag({540, 1170}, QPointF(540, 1170) + by);
        for (int turn = 0; turn < turns; ++turn)
            tapTexture("37btn01");
        tapText("选取");
        return std::exchange(photo, {});
    }

    CCamera camera;
    QImage photo;
};

TEST_F(PhotoTest, ThePhotoIsFramedAsItWasDraggedAndTurned) {
    struct Case {
        QPointF by;
        int turns;
        std::vector<std::pair<QPoint, QRgb>> pixels;
    };
    // Undragged, the picture starts at (10, 10) and ends above row 630, with white around it. A
    // drag of 100 on the stage moves it by 80 pixels in the photo: the left edge goes from 10 to
    // 90, the lower edge from 630 to 550. One turn is a quarter clockwise, which brings red to the
    // top, and four turns restore the picture.
    const Case cases[] = {
        {{0, 0},
         0,
         {{{9, 300}, White}, {{10, 10}, Red}, {{300, 9}, White}, {{639, 629}, Blue}, {{300, 630}, White}}},
        {{100, 0}, 0, {{{89, 300}, White}, {{90, 300}, Red}, {{405, 300}, Red}, {{415, 300}, Blue}}},
        {{0, -100}, 0, {{{100, 0}, Red}, {{100, 549}, Red}, {{100, 550}, White}}},
        {{0, 700}, 0, {{{320, 639}, White}, {{320, 0}, White}}},
        {{0, 0}, 1, {{{600, 100}, Red}, {{100, 600}, Blue}}},
        {{0, 0}, 4, {{{100, 600}, Red}, {{600, 100}, Blue}}},
    };
    for (const auto& [by, turns, pixels] : cases) {
        const QImage framed = crop(by, turns);
        ASSERT_EQ(framed.size(), QSize(640, 640));
        for (const auto& [point, color] : pixels)
            EXPECT_EQ(framed.pixel(point), color)
                << by.x() << ',' << by.y() << " at " << point.x() << ',' << point.y();
    }
}

TEST_F(PhotoTest, ACancelledCropTellsNobodyAndAnEmptyOneIgnoresItsButtons) {
    camera.doCamera(true);
    advance(50);
    drag({540, 1170}, {640, 1100});
    screenshot("crop");
    tapText("取消");
    EXPECT_FALSE(showsText("选取"));
    EXPECT_TRUE(photo.isNull());
    EXPECT_EQ(services().camera.picks, 1);

    // This popup has been given no picture, so neither button has anything to act on and it must
    // stay open.
    const auto popup = CPhotoModifyDlg_big::showWait();
    tapText("取消");
    tapText("选取");
    EXPECT_TRUE(popup->isPopuped());
}

TEST_F(PhotoTest, APickThatComesToNothingClosesTheCallersWaitPopup) {
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Failed, Outcome::Picked}) {
        for (const auto request : {&CCamera::doOpen, &CCamera::doCamera}) {
            // The picture is empty in all three rounds, so even Picked brings nothing that could
            // be cropped.
            services().gallery.next = services().camera.next = {outcome, {}};
            (camera.*request)(true);
            // Set after the request, as a caller would do it. The answer comes later, during
            // advance(), and must close this popup with 0.
            shell::CQApp::wait = CInfomation::showWait(noting());
            advance(50);
            EXPECT_EQ(std::exchange(results, {}), QVariantList{0});
            EXPECT_FALSE(showsText("选取"));
        }
    }
}

TEST_F(PhotoTest, WithoutCroppingTheWholePictureArrives) {
    camera.doOpen(false);
    frame();
    // The full 1000 by 500 picture arrives; the photo size applies only to cropping.
    EXPECT_EQ(photo, halves());
}

TEST_F(PhotoTest, ZoomingFitsOrCovers) {
    // Fitting 1000 by 500 into 640 by 640 gives 640 by 320, so (640 - 320) / 2 = 160 black rows
    // stay above and below, and the picture fills rows 160 to 479.
    const QImage fitted = CCamera::getZoomDraw(halves(), 640, 640);
    EXPECT_EQ(fitted.pixel(0, 159), Black);
    EXPECT_EQ(fitted.pixel(0, 160), Red);
    EXPECT_EQ(fitted.pixel(639, 479), Blue);
    EXPECT_EQ(fitted.pixel(639, 480), Black);
    // The copy is 800 by 500 with red up to x = 300. Covering scales it by 640 / 500 = 1.28 to a
    // width of 1024 and cuts 192 from each side, so the colours meet at 300 * 1.28 - 192 = 192.
    const QImage covered = CCamera::getZoomDraw(halves().copy(200, 0, 800, 500), 640, 640, {}, false);
    EXPECT_EQ(covered.pixel(190, 0), Red);
    EXPECT_EQ(covered.pixel(194, 639), Blue);
}

TEST_F(PhotoTest, SavingAnswersWithTheAlbumsOutcomeAndFetchesOnlyFromTheWeb) {
    auto& saver = CCameraSave::getinstance();
    saver.savepicwithbitmapdata(halves(), noting());
    frame();
    services().album.failing = true;
    saver.savepicwithbitmapdata(halves(), noting());
    frame();
    // The address contains "http:" but does not start with it, so no transfer may begin. The
    // handler is not called either, as results ends with two answers.
    saver.savepic("file:///etc/passwd?http:", noting());
    EXPECT_EQ(HttpTransfer::activeCount(), 0);
    EXPECT_EQ(results, (QVariantList{"存档完成", "存档失败"}));
}

using PhotoDownloadTest = support::AppTest;

TEST_F(PhotoDownloadTest, OnlyARealPictureReachesTheAlbum) {
    QStringList answers;
    for (const QString& url :
         {server().serve("/page.png", "<html>"), server().serve("/photo.png", bitmap::encodePng(halves()))}) {
        CCameraSave::getinstance().savepic(url, [&](const QString& answer) { answers << answer; });
        settle();
        frame();
    }
    // The page named like a picture gives no answer at all, so the one answer belongs to the real
    // photo.
    EXPECT_EQ(answers, QStringList{"存档完成"});
    ASSERT_EQ(services().album.saved.size(), 1u);
    EXPECT_EQ(services().album.saved[0].pixel(999, 0), Blue);
}

} // namespace
