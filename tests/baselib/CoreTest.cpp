/*
 * Checks singletons, preset handlers, the frame ticker, the root manager, merged calls and
 * stopwatches. The timed tests move the clock themselves with Clock::step() or advance(), so they
 * can expect exact numbers of milliseconds.
 */
#include "baselib/core/CCountTime.h"
#include "baselib/core/CRootManager.h"
#include "baselib/core/CTick.h"
#include "baselib/core/CUniqueCall.h"
#include "baselib/core/Handler.h"
#include "baselib/core/TicksAux.h"
#include "support/StageTest.h"

using namespace baselib;
using platform::Clock;

namespace {

// The type handed to the base is the key under which the instance is registered, so a derived
// class must pass its own to count as a separate class.
struct Service : CSingleton {
    explicit Service(const std::type_info& type = typeid(Service)) : CSingleton(type, "test::Service") {}
};

struct DerivedService : Service {
    DerivedService() : Service(typeid(DerivedService)) {}
};

TEST(CSingleton, KeepsOneInstanceOfEachClass) {
    EXPECT_EQ(CSingleton::getInstance<Service>(), nullptr);
    Service& first = CSingleton::getInstanceOrCreate<Service>();
    try {
        CSingleton::create<Service>();
        ADD_FAILURE() << "a second instance was made";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.text(), "test::Service 只允许实例化一次！");
    }
    EXPECT_NE(&CSingleton::getInstanceOrCreate<DerivedService>(), &first);
    EXPECT_EQ(&CSingleton::getInstanceOrCreate<Service>(), &first);

    // After destory() the place is free again: an object on the stack can take it, and gives it
    // back at the end of its scope. The old object itself stays usable, as the last line of the
    // test checks.
    first.destory();
    {
        const Service direct;
        EXPECT_EQ(CSingleton::getInstance<Service>(), &direct);
    }
    EXPECT_NE(&CSingleton::getInstanceOrCreate<Service>(), &first);
    EXPECT_FALSE(first.hasEventListener("still usable"));
}

// A class that does not derive from CSingleton gets no exception on a second create(); the newer
// instance takes over.
TEST(CSingleton, ReplacesAnInstanceOfAnyOtherClass) {
    const QString* first = &CSingleton::getInstanceOrCreate<QString>();
    const QString* second = &CSingleton::create<QString>();
    EXPECT_NE(first, second);
    EXPECT_EQ(CSingleton::getInstance<QString>(), second);
}

TEST(Handler, PassesThePresetArgumentsUnlessGivenOthers) {
    auto receiver = std::make_shared<platform::Object>();
    const Handler<int(int)> doubled([](int value) { return value * 2; }, {4}, receiver.get());
    const auto bound = doubled.toFunction();
    EXPECT_EQ(doubled.call(1), 2);
    EXPECT_EQ(doubled.call(), 8);
    // The function made from a handler drops what it is given and uses the preset 4.
    EXPECT_EQ(bound("ignored"), 8);
    // Once the receiver is gone the handler no longer runs, and the caller gets a zero instead of
    // 8.
    receiver.reset();
    EXPECT_EQ(bound(), 0);
}

using CoreTest = support::StageTest;

TEST_F(CoreTest, TicksCarryTheTimeSinceTheLastFrame) {
    CTick& ticker = CTick::instance();
    platform::Object listener;
    std::vector<int> intervals;
    ticker.addEventListener(CTickEvent::TICK, &listener,
                            [&](CTickEvent& tick) { intervals.push_back(tick.interval); });

    // The first frame only sets the starting time, so these 100 ms appear in no interval.
    Clock::step(100);
    stage().stop();
    // The ticker goes on although the stage is stopped.
    Clock::step(20);
    // None of the 10000 ms spent in the pause may turn up in the next interval, which is 17.
    ticker.pause = true;
    Clock::step(5000);
    ticker.SaveTime();
    Clock::step(5000);
    ticker.ClearTime();
    ticker.pause = false;
    Clock::step(17);
    ticker.speed = 0.5;
    // Half of 33 is 16.5, which is cut to 16.
    Clock::step(33);
    EXPECT_EQ(intervals, (std::vector{20, 17, 16}));
}

TEST_F(CoreTest, TheRootManagerAppliesModesOnlyOnAStage) {
    EXPECT_THROW(CRootManager::stage(), platform::Error);
    const auto root = std::make_shared<platform::Container>();
    // Without a stage only the frame rate and the menu are set; the scale mode has to wait until
    // the root is registered again on a stage.
    CRootManager::register_(*root, CRootManager::MODE_NORMAL);
    EXPECT_EQ(CTick::frameRate, 60);
    EXPECT_EQ(CRootManager::scaleMode(), CRootManager::ScaleMode::Unset);
    EXPECT_TRUE(CRootManager::contextMenu().builtInItemsHidden);

    stage().addChild(root);
    CRootManager::register_(*root, CRootManager::MODE_NORMAL, CRootManager::MODE_NORMAL);
    EXPECT_EQ(CRootManager::scaleMode(), CRootManager::ScaleMode::ExactFit);
    EXPECT_FALSE(CRootManager::contextMenu().builtInItemsHidden);

    // An entry without an address can be chosen but opens nothing.
    CRootManager::addURLMenu("plain", "");
    CRootManager::addURLMenu("site", "https://example.org/");
    for (const auto& item : CRootManager::contextMenu().customItems)
        item.choose();
    EXPECT_EQ(services().launcher.opened, QStringList{"https://example.org/"});

    CRootManager::setStartParameters({{"a", "host"}});
    // A start parameter wins over a stored value of the same name, even one stored later.
    CRootManager::setValue("a", "stored");
    CRootManager::setValue("b", "stored");
    EXPECT_EQ(CRootManager::getValue("a").toString() + CRootManager::getValue("b").toString(), "hoststored");
}

TEST_F(CoreTest, AUniqueCallMergesRequestsAndTheFirstArgumentsWin) {
    std::vector<int> calls;
    CUniqueCall<int> call([&](int value) {
        calls.push_back(value);
        // A request made from inside the running call is dropped: the 9 does not turn up after the
        // next wait either.
        call.invalidate(9);
    });
    call.invalidate(1);
    call.invalidate(2);
    EXPECT_TRUE(calls.empty());
    advance(100);
    call.invalidate(3);
    advance(100);
    EXPECT_EQ(calls, (std::vector{1, 3}));
}

TEST_F(CoreTest, StopwatchesCountOnlyWhatTheyShould) {
    // Runs from its construction to finish(), whatever the other watch does: 50 + 100 + 1000 + 200
    // = 1350.
    const CCountTime total;
    TicksAux watch;
    Clock::step(50);
    watch.start();
    Clock::step(100);
    watch.stop();
    Clock::step(1000);
    // A plain restart leaves out the 1000 ms spent stopped, while restart(false) below counts the
    // 200 ms: 100 + 200 = 300.
    watch.restart();
    EXPECT_EQ(watch.elapsedEx(), 100);
    watch.stop();
    Clock::step(200);
    watch.restart(false);
    EXPECT_EQ(watch.elapsedEx(), 300);
    // Consuming more than has elapsed stops at zero, and the missing 200 ms are not owed later.
    watch.consume(500);
    EXPECT_EQ(watch.elapsed(), 0);

    expectTrace("request 总共用时：1350");
    EXPECT_EQ(total.finish("request"), 1350);

    watch.coderSetTicks(100);
    Clock::step(40);
    EXPECT_EQ(watch.coderRemainTicks(), 60);
    // More than 32 bits of milliseconds, so a narrower counter would wrap round.
    Clock::step(qint64{1} << 33);
    EXPECT_TRUE(watch.coderOver());
    EXPECT_EQ(watch.elapsed(), (qint64{1} << 33) + 40);
}

} // namespace
