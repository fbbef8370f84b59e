/*
 * Checks the desktop versions of the phone's services: alerts, date picker, simulated
 * applications, picture chooser and window life cycle, and also how settings refuse bad values.
 * The service tests open something, press a button by its label and compare what was reported.
 * DesktopOpens records the addresses handed to the desktop, so a test can show that a simulated
 * action stayed inside the window. A sheet needs a frame to go away, and the tests let one pass
 * before they look for leftover words.
 */
#include "baselib/settings/Settings.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Window.h"
#include "platform/services/DesktopLauncher.h"
#include "support/Desktop.h"
#include "support/StageTest.h"

#include <QFileDialog>

#include <gmock/gmock.h>

namespace platform {
namespace {

using support::DesktopOpens;
using support::shownLabel;
using support::wordsIn;

// Switches to the desktop services before `desktop` is used by a test; `this` serves as the owner
// of the listeners.
class ServicesTest : public support::StageTest, public Object {
protected:
    ServicesTest() { useDesktopServices(); }

    NativeServices& desktop = runtime().services();
};

TEST_F(ServicesTest, AlertsAndTheDatePickerAnswerInTurn) {
    QStringList answers;
    const auto record = [&](int button) { answers << QString::number(button); };
    desktop.alert->show("信息", "确定要退出应用吗？", {"取消", "确定"}, record);
    desktop.alert->show("信息", "有一条新消息", {"前往", "取消"}, record);
    screenshot("platform-alert");
    // Only the first alert has a 确定, at index 1, so it answers "1". Back then answers the second
    // alert with 1 as well, the index of its 取消.
    tapNativeButton("确定");
    pressBack();

    desktop.datePicker->open([&](const QString& date) { answers << date; });
    screenshot("platform-date");
    tapNativeButton("确定");
    // The picker was confirmed untouched, so it must answer with today's date by the wall clock.
    EXPECT_EQ(answers, QStringList({"1", "1", Clock::wallTime().toString("yyyy-MM-dd")}));
}

TEST_F(ServicesTest, ASimulatedServiceReportsOnlyWhatWasChosen) {
    QStringList codes;
    desktop.weChat->addEventListener(ExternalService::Status, this,
                                     [&](Event& event) { codes << event.field("code").toString(); });
    // The same request is made twice, and the button alone decides between the cancel and the ok
    // code. One code per round also shows that nothing is reported before the choice.
    for (const char* choice : {"取消", "同意"}) {
        desktop.weChat->call("sharecontent", {R"({"action": "登陆"})"});
        advance(1000);
        screenshot("platform-simulation");
        tapNativeButton(choice);
    }
    EXPECT_EQ(codes, QStringList({"denglu_cancel", "denglu_ok"}));
}

TEST_F(ServicesTest, WithoutSimulationOnlyPagesReachTheDesktop) {
    // The expected traces are named before the launcher runs, one for each address that it will
    // turn down.
    expectTrace("the scheme \"tel\"");
    expectTrace("the scheme \"weixin\"");
    expectTrace("the scheme \"alipayqr\"");
    // Must exist before the first open(), so that the https address is recorded.
    const DesktopOpens desktopOpens;
    DesktopLauncher launcher(false);
    for (const char* url : {"tel:+86-400-123-4567", "weixin://", "alipayqr://", "https://example.org/"})
        launcher.open(url);
    frame();
    EXPECT_EQ(desktopOpens.opened, QStringList{"https://example.org/"});
    // With simulation off, a refused address does not bring up a sheet either.
    EXPECT_THAT(wordsIn(runtime().window().screenArea()), testing::IsEmpty());
}

TEST_F(ServicesTest, ASimulatedCallShowsOnlyWhatADiallerTakesAndPlacesNone) {
    const DesktopOpens desktopOpens;
    const QString digits = QString("0123456789").repeated(40);
    struct Case {
        QString url;
        QString number;
        QString screenshot;
    };
    // Escapes are decoded before the number is filtered: %23 becomes "#", while line breaks,
    // spaces and the marks that reverse the writing direction are dropped. Letters, angle brackets
    // and digits of other scripts go too, so "<b>12</b>" leaves 12. A number of 400 digits is cut
    // to its first 15 and last 14 around an ellipsis, 30 characters in all.
    const Case cases[] = {
        {"tel:+86-400-123-4567", "+86-400-123-4567"},
        {"tel:*100%23,1;2", "*100#,1;2"},
        {"tel:400%0A%0D123%E2%80%A8 4567", "4001234567"},
        {"tel:%E2%80%AE4567\u200F123\u202B", "4567123", "platform-dial-hostile"},
        {"tel:<b>12</b>\uFF13\u0663", "12"},
        {"tel:" + digits, digits.left(15) + "…" + digits.right(14), "platform-dial-long"},
    };
    DesktopLauncher launcher(true);
    for (const auto& [url, number, name] : cases) {
        EXPECT_TRUE(launcher.canOpen(url));
        launcher.open(url);
        // Cases that give no third value have an empty name and take no screenshot.
        if (!name.isEmpty())
            screenshot(name);
        const QWidget& area = runtime().window().screenArea();
        EXPECT_THAT(wordsIn(area).join('\n').toStdString(), testing::StartsWith("模拟 · "));
        // Compares the whole label, so a character that slipped through the filter would fail the
        // case.
        EXPECT_EQ(shownLabel(area, "text"), "将拨打电话\n" + number + "\n（这是模拟，不会真的拨出电话。）")
            << url;
        tapNativeButton("知道了");
        // Without this frame the sheet of one case could still be found by the next.
        frame();
        EXPECT_THAT(wordsIn(area), testing::IsEmpty());
    }
    EXPECT_THAT(desktopOpens.opened, testing::IsEmpty());
}

// No desktop has the phone's WeChat or Alipay, so a sheet stands in for them and nothing is handed on.
TEST_F(ServicesTest, ASimulatedApplicationShowsASheetAndReachesNoDesktop) {
    const DesktopOpens desktopOpens;
    struct Case {
        const char* url;
        QString prepared;
        QString title;
        QString text;
    };
    // Text that was prepared for the application appears as a line of its own between the other
    // two; without it there is no blank line. The third address shows that the scheme decides,
    // whatever path follows it.
    const Case cases[] = {
        {"weixin://", {}, "模拟 · 微信", "将打开微信\n（这是模拟，不会真的打开微信。）"},
        {"weixin://", "已复制账号：abc", "模拟 · 微信",
         "将打开微信\n已复制账号：abc\n（这是模拟，不会真的打开微信。）"},
        {"alipayqr://platformapi/startapp",
         {},
         "模拟 · 支付宝",
         "将打开支付宝\n（这是模拟，不会真的打开支付宝。）"},
    };
    DesktopLauncher launcher(true);
    const QWidget& area = runtime().window().screenArea();
    for (const auto& [url, prepared, title, text] : cases) {
        EXPECT_TRUE(launcher.canOpen(url));
        launcher.open(url, prepared);
        frame();
        // The complete list of words is compared, so the sheet may show a title, a text and one
        // button and nothing else.
        EXPECT_EQ(wordsIn(area), QStringList({title, text, "知道了"})) << url;
        tapNativeButton("知道了");
        frame();
        EXPECT_THAT(wordsIn(area), testing::IsEmpty());
    }
    EXPECT_THAT(desktopOpens.opened, testing::IsEmpty());
}

// Qt draws the chooser itself, so its words are Qt's own.
TEST_F(ServicesTest, TheFileChooserSpeaksChinese) {
    // Stays empty until the callback runs, which keeps "not answered" apart from every real
    // outcome.
    std::optional<PickedPicture::Outcome> outcome;
    desktop.gallery->pick([&](const PickedPicture& picked) { outcome = picked.outcome; });
    frame();
    auto* chooser = runtime().window().findChild<QFileDialog*>();
    ASSERT_TRUE(chooser);
    const QStringList words = wordsIn(*chooser);
    // These are the source texts that Qt falls back on when a translation is not loaded.
    for (const char* english : {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"})
        EXPECT_THAT(words, testing::Not(testing::Contains(english)));
    // Proves that words were really gathered; an empty list would pass the checks above.
    EXPECT_THAT(words, testing::Contains("取消"));

    // Dismissing the dialog must still answer the caller, with Cancelled.
    chooser->reject();
    frame();
    EXPECT_EQ(outcome, PickedPicture::Outcome::Cancelled);
}

TEST_F(ServicesTest, TheWindowDrivesTheLifeCycle) {
    QStringList heard;
    // One list takes all four events, so their order is checked along with their number.
    for (const char* type : {Runtime::Activate, Runtime::Deactivate, Runtime::KeyDown, Runtime::Exiting})
        runtime().addEventListener(type, this, [&](Event& event) { heard << event.type(); });
    runtime().window().showMinimized();
    // Lets the change of window state be handled before the next one; otherwise the two could run
    // together.
    frame();
    runtime().window().showNormal();
    frame();
    pressBack();
    runtime().window().close();
    EXPECT_EQ(heard.join(' '), "deactivate activate keyDown exiting");
    EXPECT_TRUE(runtime().hasExited());
}

TEST(SettingsTest, AMalformedValueNamesItsVariable) {
    const std::pair<const char*, const char*> cases[] = {
        {"ORVIK_API_BASE", "http://host/api"},
        {"ORVIK_WEB_ROOT", "ftp://host/"},
        {"ORVIK_STAGE", "1080"},
        {"ORVIK_STAGE", "9999x9999"},
        {"ORVIK_STORAGE", "relative"},
        {"ORVIK_SIMULATE_SERVICES", "maybe"},
    };
    for (const auto& [name, value] : cases) {
        // The names from a structured binding are copied into the lambda because C++17 does not
        // let it capture them directly.
        const auto read = [name = name, value = value] {
            // Only the variable under test gets a value and the others read as empty, so the error
            // can come from that variable alone. "1080" lacks a second number, while "9999x9999"
            // has the right form and is still refused.
            baselib::Settings::from(
                [&](const char* asked) { return QString(qstrcmp(asked, name) ? "" : value); });
        };
        EXPECT_THAT(read, testing::ThrowsMessage<Error>(testing::StartsWith(name)));
    }
}

} // namespace
} // namespace platform
