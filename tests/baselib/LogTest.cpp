/*
 * Checks the message log: its echo to the trace, its limited list in both orders, its filters and
 * sink, and its revival after disposal. The tests compare whole joined texts, so a wrong order
 * fails as surely as a wrong entry.
 */
#include "baselib/log/LogsAux.h"
#include "baselib/log/Ret.h"
#include "platform/clock/Clock.h"
#include "support/StageTest.h"

using namespace baselib;

namespace {

using LogTest = support::StageTest;

// Not a mere look: on a disposed log logsArray() rebuilds the list and adds an entry that says so.
QString labels(LogsAux& log) {
    QString joined;
    for (const LogsAux::Entry& entry : log.logsArray())
        joined += entry.label;
    return joined;
}

// Keeps what it is given and counts disposals, so that a second one would show.
struct Sink : IFileLogs {
    bool write(const QString& message, quint32) override {
        written << message;
        return true;
    }
    void dispose() override { ++disposals; }

    QStringList written;
    int disposals = 0;
};

TEST_F(LogTest, TheDefaultLogOnlyEchoes) {
    const QString time = platform::Clock::wallTime().toString("HH:mm:ss ");
    LogsAux::newMsg("A", "f");
    LogsAux::newMsgEx(&stage(), "f", "odd", LogsAux::TYPE_WARNING);
    LogsAux::newMsgEx(nullptr, "f", "bad", LogsAux::TYPE_ERROR);
    // A mixture of types gets no mark, although it contains the error type.
    LogsAux::newMessage("mixed", LogsAux::TYPE_ERROR | LogsAux::TYPE_GENERAL);
    EXPECT_FALSE(LogsAux::newMessage(""));
    EXPECT_EQ(traced(), (QStringList{time + "[A] f", "☆ " + time + "[Stage] f -> odd",
                                     "★ " + time + "[null] f -> bad", time + "mixed"}));
    EXPECT_EQ(LogsAux::getInstance()->logsCount(), 0);
}

TEST_F(LogTest, AFullListLosesItsOppositeEndInEitherOrder) {
    // Each case gives the order flag, the entries kept from four messages with room for three, the
    // events, and the entries after an unshift. An event is written as message and index. In "d3 0
    // " the fourth message arrives at 3, then the loss of the entry at 0 is announced with an
    // empty message.
    const std::tuple<quint32, const char*, const char*, const char*> cases[] = {
        {0, "bcd", "a0 b1 c2 d3 0 ", "ebc"}, {LogsAux::PPT_OUTPUT_IVT, "dcb", "a0 b0 c0 d0 3 ", "cbe"}};
    for (const auto& [order, kept, announced, afterUnshift] : cases) {
        LogsAux log(3, LogsAux::PPT_NO_LOG_TMR | LogsAux::PPT_EVT_ENABLE | order);
        QString events;
        log.addEventListener(CAuxEvt::LOGS_CHANGED, &log, [&](CAuxEvt& event) {
            events += event.logsMsg() + QString::number(event.logsIndex()) + ' ';
        });
        for (const char* message : {"a", "b", "c", "d"})
            log.pushMessage(message);
        EXPECT_EQ(labels(log), kept);
        EXPECT_EQ(events, announced);
        log.unshiftMessage("e");
        EXPECT_EQ(labels(log), afterUnshift);
        // The last message is the newest one, wherever in the list it stands.
        EXPECT_EQ(log.lastMsg(), "e");
    }
}

TEST_F(LogTest, FiltersForItsSinkAndComesBackAfterDisposal) {
    const auto sink = std::make_shared<Sink>();
    LogsAux log(10, LogsAux::PPT_NO_LOG_TMR, LogsAux::TYPE_TRACE, sink);
    // The sink has a filter of its own, applied after the log's. Trace messages pass the sink's
    // but are already refused by the log; "debug" is listed but not written. Setting the same sink
    // again must not dispose of it.
    log.logFileSet(sink, true, LogsAux::TYPE_ERROR | LogsAux::TYPE_TRACE);
    EXPECT_FALSE(log.pushMessage("ignored", LogsAux::TYPE_TRACE));
    log.pushMessage("debug");
    log.pushMessage("error", LogsAux::TYPE_ERROR);
    EXPECT_EQ(sink->written, QStringList{"error"});
    EXPECT_EQ(log.shift()->label, "debug");
    EXPECT_EQ(sink->disposals, 0);

    log.dispose();
    EXPECT_EQ(sink->disposals, 1);
    EXPECT_FALSE(log.pushMessage("refused"));
    EXPECT_FALSE(log.pop());
    // Reading the list is what revives the log, so the push after it succeeds where the one before
    // was refused.
    EXPECT_TRUE(labels(log).endsWith(" [LogsAux] logsArray -> error ! rebuild from disposed !"));
    EXPECT_TRUE(log.pushMessage("again"));
    EXPECT_EQ(LogsAux(10001).logsCount(), 1);
}

TEST(Ret, NamesItsCodes) {
    EXPECT_EQ(Ret::ErrToString(1055), "ylq.error.Ret : invalid params");
    EXPECT_EQ(Ret::ErrToString(99), "ylq.ErrType : unknown 99");
    // The border between success and failure lies between 99 and 100.
    EXPECT_TRUE(Ret::SUCCEEDED(99) && Ret::FAILED(100));
    EXPECT_EQ(LogsAux::TYPE_TO_DESC(LogsAux::TYPE_ALL), "0xffffffff");
}

} // namespace
