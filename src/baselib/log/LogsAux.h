#pragma once

// The toolkit's typed message log: a bounded list, change events, an optional sink and an echo to the debug
// trace. The default instance only echoes; it has nothing to do with "application.log".
//
//     LogsAux::newMsg("MyImageEx", "setPadding", "negative margin", LogsAux::TYPE_WARNING);

#include "platform/core/EventDispatcher.h"

#include <deque>
#include <optional>

namespace baselib {

// Where a log may write its messages.
class IFileLogs {
public:
    virtual ~IFileLogs() = default;
    virtual bool write(const QString& message, quint32 type) = 0;
    virtual void dispose() = 0;
};

// An entry was added to a log's list or, with type 0 and no message, fell out of it.
class CAuxEvt : public platform::Event {
public:
    static constexpr const char* LOGS_CHANGED = "caux_LogsAuxChanged";

    static CAuxEvt evtLogsChanged(quint32 type, const QString& msg, quint32 idx, bool bubbles = false);

    const QString& logsMsg() const { return m_message; }
    quint32 logsType() const { return m_logsType; }
    quint32 logsIndex() const { return m_index; }

private:
    using Event::Event;

    QString m_message;
    quint32 m_logsType = 0;
    quint32 m_index = 0;
};

class LogsAux : public platform::EventDispatcher {
public:
    static constexpr quint32 TYPE_GENERAL = 1;
    static constexpr quint32 TYPE_DEBUG = 2;
    static constexpr quint32 TYPE_TRACE = 4;
    static constexpr quint32 TYPE_WARNING = 8;
    static constexpr quint32 TYPE_ERROR = 16;
    static constexpr quint32 TYPE_LEVEL_1 = 0x100000;
    static constexpr quint32 TYPE_LEVEL_2 = 0x200000;
    static constexpr quint32 TYPE_LEVEL_3 = 0x400000;
    static constexpr quint32 TYPE_LEVEL_4 = 0x800000;
    static constexpr quint32 TYPE_ALL = 0xFFFFFFFF;

    static constexpr quint32 PPT_AUTO_TRACE = 1;
    static constexpr quint32 PPT_NO_LOG_TMR = 2;
    static constexpr quint32 PPT_EVT_ENABLE = 4;
    static constexpr quint32 PPT_EVT_BUBBLES = 8;

    // The newest message stands at the head of the list.
    static constexpr quint32 PPT_OUTPUT_IVT = 16;

    struct Entry {
        QString label;
        quint32 type;
    };

    // The stamped text of a recorded message; nothing for one that was refused.
    using Stamped = std::optional<QString>;

    static LogsAux* getInstance(bool force = true);
    static void setInstance(std::shared_ptr<LogsAux> log);
    static QString TYPE_TO_DESC(quint32 type);

    // These three record in the default instance; the record... methods do the same in any other.
    static Stamped newMessage(const QString& msg, quint32 type = TYPE_DEBUG, bool tail = true);
    static Stamped newMsg(const QString& clsName, const QString& fcName, const QString& msg = {},
                          quint32 type = TYPE_DEBUG, bool tail = true);
    static Stamped newMsgEx(const platform::Object* clso, const QString& fcName, const QString& msg = {},
                            quint32 type = TYPE_DEBUG, bool tail = true);

    explicit LogsAux(quint32 maxCount = 1000, quint32 ppts = 0, quint32 ignores = 0,
                     std::shared_ptr<IFileLogs> file = nullptr, bool owner = true, quint32 types = TYPE_ALL);

    // As the newest message, and as the oldest.
    Stamped pushMessage(const QString& msg, quint32 type = TYPE_DEBUG) {
        return recordMessage(msg, type, true);
    }
    Stamped unshiftMessage(const QString& msg, quint32 type = TYPE_DEBUG) {
        return recordMessage(msg, type, false);
    }

    Stamped recordMessage(const QString& msg, quint32 type = TYPE_DEBUG, bool tail = true);
    Stamped recordMsg(const QString& clsName, const QString& fcName, const QString& msg = {},
                      quint32 type = TYPE_DEBUG, bool tail = true);
    Stamped recordMsgEx(const platform::Object* clso, const QString& fcName, const QString& msg = {},
                        quint32 type = TYPE_DEBUG, bool tail = true);

    // Brings a disposed log back to life, with one entry that says so.
    const std::deque<Entry>& logsArray();
    int logsCount() const { return static_cast<int>(m_list.size()); }
    Stamped lastMsg() const;
    std::optional<Entry> shift();
    std::optional<Entry> pop();

    // The log disposes a sink that it owns when it lets go of it.
    void logFileSet(std::shared_ptr<IFileLogs> file, bool owner = true, quint32 types = TYPE_ALL);
    const std::shared_ptr<IFileLogs>& logFileGet() const { return m_file; }
    void dispose();

    quint32 ignoreTypes;
    bool eventEnable;
    bool eventBubbles;
    bool autoTrace;

private:
    void store(const Entry& entry, bool atTail);
    void announce(quint32 type, const QString& message, int index);

    std::deque<Entry> m_list;
    quint32 m_maxCount;
    bool m_stampsTime;
    bool m_inverted;
    bool m_lastAtHead = false;
    bool m_disposed = false;
    std::shared_ptr<IFileLogs> m_file;
    bool m_ownsFile = false;
    quint32 m_fileTypes = 0;
};

} // namespace baselib
