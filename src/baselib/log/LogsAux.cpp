/*
 * Leads all recording methods into recordMessage, which filters a message, stamps it, stores it,
 * passes it to the sink and echoes it, in that order. The static methods do the same through a
 * shared default log. store() keeps the list within its limit and announces what came in and what
 * fell out. After dispose() messages are refused until logsArray() is called.
 */
#include "baselib/log/LogsAux.h"

#include "baselib/log/BitsFlagAux.h"
#include "baselib/values/TypeName.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"

namespace baselib {
namespace {

constexpr quint32 LargestSensibleCount = 10000;

std::shared_ptr<LogsAux>& defaultLog() {
    static std::shared_ptr<LogsAux> log;
    return log;
}

QString timePrefix() {
    return platform::Clock::wallTime().toString("HH:mm:ss ");
}

QString className(const platform::Object* object) {
    if (!object)
        return "null";
    // Keeps what follows the last "::", so baselib::CGBase is logged as CGBase.
    return qualifiedName(typeid(*object)).section("::", -1);
}

QString echoMark(quint32 type) {
    // The whole value is compared, so an error combined with a level bit gets no mark.
    if (type == LogsAux::TYPE_ERROR)
        return "★ ";
    return type == LogsAux::TYPE_WARNING ? "☆ " : "";
}

} // namespace

CAuxEvt CAuxEvt::evtLogsChanged(quint32 type, const QString& msg, quint32 idx, bool bubbles) {
    CAuxEvt event(LOGS_CHANGED, bubbles);
    event.m_message = msg;
    event.m_logsType = type;
    event.m_index = idx;
    return event;
}

// Made on first demand with a limit of 0, so it stores nothing. Without `force` the result may be
// null. The pointer doesn't own the log, and setInstance may end its life; setting null lets the
// next forced call make a new one.
LogsAux* LogsAux::getInstance(bool force) {
    if (force && !defaultLog())
        defaultLog() = std::make_shared<LogsAux>(0, PPT_AUTO_TRACE);
    return defaultLog().get();
}

void LogsAux::setInstance(std::shared_ptr<LogsAux> log) {
    defaultLog() = std::move(log);
}

QString LogsAux::TYPE_TO_DESC(quint32 type) {
    switch (type) {
    case TYPE_DEBUG: return "debug  ";
    case TYPE_TRACE: return "trace  ";
    case TYPE_WARNING: return "warning";
    case TYPE_ERROR: return "error  ";
    // Types without a name of their own, combinations included, show as hex: TYPE_ERROR with
    // TYPE_LEVEL_1 gives 0x100010.
    default: return "0x" + QString::number(type, 16);
    }
}

LogsAux::Stamped LogsAux::newMessage(const QString& msg, quint32 type, bool tail) {
    return getInstance()->recordMessage(msg, type, tail);
}

LogsAux::Stamped LogsAux::newMsg(const QString& clsName, const QString& fcName, const QString& msg,
                                 quint32 type, bool tail) {
    return getInstance()->recordMsg(clsName, fcName, msg, type, tail);
}

LogsAux::Stamped LogsAux::newMsgEx(const Object* clso, const QString& fcName, const QString& msg,
                                   quint32 type, bool tail) {
    return getInstance()->recordMsgEx(clso, fcName, msg, type, tail);
}

LogsAux::LogsAux(quint32 maxCount, quint32 ppts, quint32 ignores, std::shared_ptr<IFileLogs> file, bool owner,
                 quint32 types)
    : ignoreTypes(ignores), eventEnable(BitsFlagAux::isSet(ppts, PPT_EVT_ENABLE)),
      eventBubbles(BitsFlagAux::isSet(ppts, PPT_EVT_BUBBLES)),
      autoTrace(BitsFlagAux::isSet(ppts, PPT_AUTO_TRACE)), m_maxCount(maxCount),
      m_stampsTime(!BitsFlagAux::isSet(ppts, PPT_NO_LOG_TMR)),
      m_inverted(BitsFlagAux::isSet(ppts, PPT_OUTPUT_IVT)) {
    // The sink is set first, so that the warning below can reach it too.
    logFileSet(std::move(file), owner, types);
    if (maxCount > LargestSensibleCount)
        recordMsg("LogsAux", "constructor", "Warning ! maxCount > 10000, maybe too big !", TYPE_WARNING);
}

LogsAux::Stamped LogsAux::recordMessage(const QString& msg, quint32 type, bool tail) {
    // One shared bit is enough to refuse: with ignoreTypes 6 (debug and trace), a message of type
    // 12 (trace and warning) is dropped as well.
    if (m_disposed || (type & ignoreTypes) || msg.isEmpty())
        return std::nullopt;
    const QString stamped = m_stampsTime ? timePrefix() + msg : msg;
    // An inverted log swaps the ends: a message for the tail goes to the head, and the other way
    // round. With a limit of 0 nothing is stored, so no event is raised either, but sink and echo
    // still work.
    if (m_maxCount > 0)
        store({stamped, type}, tail != m_inverted);
    if (m_file && (type & m_fileTypes))
        m_file->write(stamped, type);
    if (autoTrace)
        platform::trace(echoMark(type) + stamped);
    return stamped;
}

LogsAux::Stamped LogsAux::recordMsg(const QString& clsName, const QString& fcName, const QString& msg,
                                    quint32 type, bool tail) {
    const QString origin = '[' + clsName + "] " + fcName;
    return recordMessage(msg.isEmpty() ? origin : origin + " -> " + msg, type, tail);
}

LogsAux::Stamped LogsAux::recordMsgEx(const Object* clso, const QString& fcName, const QString& msg,
                                      quint32 type, bool tail) {
    return recordMsg(className(clso), fcName, msg, type, tail);
}

const std::deque<LogsAux::Entry>& LogsAux::logsArray() {
    // Clearing the flag also lets recordMessage accept messages again. The sink that dispose()
    // released does not come back.
    if (std::exchange(m_disposed, false))
        m_list = {{timePrefix() + "[LogsAux] logsArray -> error ! rebuild from disposed !", TYPE_ERROR}};
    return m_list;
}

LogsAux::Stamped LogsAux::lastMsg() const {
    if (m_list.empty())
        return std::nullopt;
    // Looks at the end that took the latest entry; once shift() or pop() has removed that one, its
    // neighbour is returned.
    return (m_lastAtHead ? m_list.front() : m_list.back()).label;
}

std::optional<LogsAux::Entry> LogsAux::shift() {
    if (m_list.empty())
        return std::nullopt;
    const Entry head = m_list.front();
    m_list.pop_front();
    return head;
}

std::optional<LogsAux::Entry> LogsAux::pop() {
    if (m_list.empty())
        return std::nullopt;
    const Entry tail = m_list.back();
    m_list.pop_back();
    return tail;
}

void LogsAux::logFileSet(std::shared_ptr<IFileLogs> file, bool owner, quint32 types) {
    // Setting the same sink again doesn't dispose it and only changes ownership and types.
    // m_ownsFile is true only with a sink present, so m_file needs no null test.
    if (file != m_file && m_ownsFile)
        m_file->dispose();
    m_file = std::move(file);
    m_ownsFile = m_file && owner;
    m_fileTypes = types;
}

void LogsAux::dispose() {
    m_list.clear();
    m_disposed = true;
    logFileSet(nullptr, false, 0);
}

// The new entry is announced before the list is trimmed, so a listener can see one entry above the
// limit. With a limit of 3 and a, b, c stored, d at the tail announces index 3, then a drops out
// and index 0 follows. At the head it is 0 first, then 3, the index that the dropped entry had.
void LogsAux::store(const Entry& entry, bool atTail) {
    m_list.insert(atTail ? m_list.end() : m_list.begin(), entry);
    announce(entry.type, entry.label, atTail ? logsCount() - 1 : 0);
    m_lastAtHead = !atTail;
    // The size is read after the event, so entries removed by a listener count.
    if (m_list.size() <= m_maxCount)
        return;
    if (atTail)
        m_list.pop_front();
    else
        m_list.pop_back();
    announce(0, {}, atTail ? 0 : logsCount());
}

void LogsAux::announce(quint32 type, const QString& message, int index) {
    if (!eventEnable)
        return;
    CAuxEvt event = CAuxEvt::evtLogsChanged(type, message, index, eventBubbles);
    dispatchEvent(event);
}

} // namespace baselib
