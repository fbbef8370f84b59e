// A seeded walk of taps, drags, typing, Back, minimising and clock jumps through the whole application, while
// the stand-in spoils replies at random. The sanitizers and the fixture catch what goes wrong; the walk
// itself checks that no wait popup stays open. ORVIK_WALK_SEED and ORVIK_WALK_STEPS make it another or a
// longer one.

#include "dialogs/notices/CInfomation.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/kit/NativeTextField.h"
#include "platform/kit/Navigator.h"
#include "platform/web/WebView.h"
#include "shell/root/CMain.h"
#include "support/AppTest.h"
#include "toolkit/screens/CScreenNavigatorEx.h"

#include <iostream>
#include <random>
#include <set>

namespace {

using platform::DisplayObject;

// walk() draws one weighted move per step, notes the screen it led to and lets awaitWaitPopup()
// finish before the next. answerServices() serves both as a move and inside that wait, because the
// application may be held up by an alert, a picker or another app. The random choices made here
// come from below(), so the seed decides them.
class RandomWalkTest : public support::AppTest {
protected:
    void walk(int steps) {
        // The weights add up to 100, so each roll finds a move. A roll of 55 passes the first
        // entry with 55 - 50 = 5 left and takes the second, as 5 - 8 is below 0.
        const std::pair<int, void (RandomWalkTest::*)()> moves[] = {
            {50, &RandomWalkTest::tapSomething}, {8, &RandomWalkTest::tapAnywhere},
            {10, &RandomWalkTest::swipe},        {8, &RandomWalkTest::typeSomething},
            {12, &RandomWalkTest::pause},        {8, &RandomWalkTest::answerServices},
            {1, &RandomWalkTest::pressBack},     {1, &RandomWalkTest::minimise},
            {2, &RandomWalkTest::jumpToScreen},
        };
        // A failed ASSERT leaves only the helper it stands in, hence the question here before
        // another step.
        for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
            int roll = below(100);
            for (const auto& [weight, move] : moves) {
                if ((roll -= weight) < 0) {
                    (this->*move)();
                    break;
                }
            }
            reached.insert(activeScreenId());
            awaitWaitPopup();
            ASSERT_FALSE(runtime().hasExited()) << "at step " << step;
        }
    }

    // Must stay declared before m_random, which is initialised from it, as members are initialised
    // in order of declaration.
    const unsigned seed = qEnvironmentVariable("ORVIK_WALK_SEED", "1").toUInt();
    std::set<QString> reached;

private:
    // The limit must not be 0. The numbers of mt19937 are fixed by the standard, those of the
    // standard distributions are not.
    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    QPointF anywhere() { return QPointF(below(stage().stageWidth()), below(stage().stageHeight())); }

    void tapAnywhere() { tap(anywhere()); }

    void tapSomething() {
        std::vector<QPointF> points;
        for (const DisplayObject* object : findAll([](DisplayObject& candidate) {
                 return dynamic_cast<platform::Image*>(&candidate) ||
                        dynamic_cast<platform::TextField*>(&candidate);
             }))
            points.push_back(centreOf(object));
        for (const auto* field : platform::NativeTextField::shown())
            points.push_back(field->viewPort().center());
        // Drops centres outside the stage, such as those of rows scrolled away.
        std::erase_if(points, [&](const QPointF& point) { return !stage().localBounds().contains(point); });

        // A page's own controls cannot be listed, so it gets its share of blind taps.
        const bool blind = points.empty() || (!platform::WebView::shown().empty() && below(2));
        // blind is true when there are no points, so below() is not called with 0 here.
        tap(blind ? anywhere() : points[below(points.size())]);
    }

    void swipe() {
        const QPointF from = anywhere();
        const QPointF to = anywhere();
        press(from);
        for (int part = 1; part <= 3; ++part)
            moveTo(from + (to - from) * part / 3);
        // About one swipe in ten is interrupted with the finger still down, and the release comes
        // afterwards.
        if (below(10) == 0)
            minimise();
        release(to);
    }

    void typeSomething() {
        // Besides proper entries there is a text with an emoji and with characters that have a
        // meaning in a query string, and a run of twelve backspaces to clear a field.
        const QString texts[] = {standin::demo::phone, standin::demo::password,
                                 server().smsCode(standin::demo::phone), "你好🐬 &=%", QString(12, '\b')};
        if (!platform::NativeTextField::shown().empty())
            type(texts[below(std::size(texts))]);
    }

    void pause() {
        // About one pause in twenty lasts 6 s, the others less than 1.2 s. Half of them do not
        // settle, so the next move may come before a reply.
        advance(below(20) == 0 ? 6000 : below(1200));
        if (below(2))
            settle();
    }

    // Going to the back during a video ends the application, as it should.
    void minimise() {
        if (services().video.shown)
            return;
        runtime().setActive(false);
        advance(below(300));
        runtime().setActive(true);
    }

    // Taps alone seldom reach the deepest screens.
    void jumpToScreen() {
        QStringList ids = shell::CMain::instance()->navigator()->screenIds();
        ids.removeAll("adregister");
        shell::CMain::instance()->navigator()->showScreen(ids[below(ids.size())]);
        frame();
    }

    void answerServices() {
        auto& native = services();
        while (!native.alert.open.empty()) {
            const auto& alert = native.alert.open.front();
            // The question about leaving is answered with cancel, since a yes would end the
            // application and fail the walk.
            native.alert.answer(alert.text.contains("退出应用") ? "取消"
                                                                : alert.buttons[below(alert.buttons.size())]);
        }
        if (native.video.shown)
            native.video.finish();
        if (native.datePicker.isOpen())
            native.datePicker.pick(below(2) ? "2024-02-29" : "2099-1-1");

        // The list is emptied before the report, so calls that the report sets off are kept for
        // the next round. Only the latest call is answered, and its text decides the word for
        // success.
        if (const auto calls = std::exchange(native.weChat.calls, {}); !calls.empty()) {
            const QString message = calls.back().arguments.value(0);
            const char* success = message.contains("登陆")   ? "denglu_ok"
                                  : message.contains("支付") ? "pay_ok"
                                                             : "share_ok";
            native.weChat.report(below(2) ? success : "refused", R"({"code": "walk"})");
        }
        if (!std::exchange(native.weibo.calls, {}).empty())
            native.weibo.report(below(2) ? "success" : "failure",
                                R"({"uid": "1", "token": "t", "refresh_token": "r"})");
        if (!std::exchange(native.alipay.calls, {}).empty())
            native.alipay.report("result", below(2) ? "resultStatus=9000," : "");

        QImage photo(200 + below(600), 200 + below(600), QImage::Format_RGB32);
        photo.fill(0xFE817F);
        // Prepared for whichever picker opens next, with one of three outcomes and sides of 200 to
        // 799.
        native.gallery.next = native.camera.next = {platform::PickedPicture::Outcome(below(3)), photo};
        frame();
    }

    // Whatever a wait popup waits for must end once every service has answered and the network is at rest.
    void awaitWaitPopup() {
        // In seconds. Saving a card waits up to 20 for its pictures.
        constexpr int LongestWait = 25;
        const auto waiting = [this] { return !findAll<dialogs::CInfomation>().empty(); };
        for (int attempt = 0; attempt < LongestWait && waiting(); ++attempt) {
            // Services are answered first, so that requests sent because of an answer are settled
            // in the same round. Each round then moves the clock by one second.
            answerServices();
            settle();
            advance(1000);
        }
        ASSERT_FALSE(waiting()) << "A wait popup stays open on " << activeScreenId();
    }

    std::mt19937 m_random{seed};
};

TEST_F(RandomWalkTest, NothingCrashesOrHangs) {
    // The default seed 1 is odd and walks signed in; an even seed walks as a new guest.
    if (seed % 2)
        startSignedIn();
    else
        startAsNewGuest();
    // Switched on after the start, so that signing in is not spoiled.
    server().failAtRandom(seed, 0.15);
    walk(qEnvironmentVariable("ORVIK_WALK_STEPS", "400").toInt());

    std::cout << "Reached " << reached.size() << " screens:";
    for (const QString& id : reached)
        std::cout << ' ' << id;
    std::cout << std::endl;
}

} // namespace
