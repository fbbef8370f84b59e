#pragma once

// An event: a text type, and data that a handler may change on its way up the display tree.

#include <QString>
#include <QVariant>

namespace platform {

class EventDispatcher;

class Event {
public:
    // The layer's own types. None of them bubbles: some of these words are navigation events too.
    static constexpr const char* AddedToStage = "addedToStage";
    static constexpr const char* RemovedFromStage = "removedFromStage";
    static constexpr const char* EnterFrame = "enterFrame";
    static constexpr const char* Resize = "resize";
    static constexpr const char* Change = "change";
    static constexpr const char* Complete = "complete";
    static constexpr const char* Failed = "error";
    static constexpr const char* FocusIn = "focusIn";
    static constexpr const char* FocusOut = "focusOut";

    explicit Event(QString type, bool bubbles = false, QVariant data = {});
    Event(const Event&) = default;
    virtual ~Event();

    const QString& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    const QVariant& data() const { return m_data; }
    void setData(QVariant data) { m_data = std::move(data); }

    // A member of data that is a map; invalid when there is none.
    QVariant field(const QString& key) const;
    void setField(const QString& key, const QVariant& value);

    void stopPropagation() { m_stopped = true; }
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediately = true; }

    // Objects to what the event announces; whoever dispatches decides what that means.
    void preventDefault() { m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

private:
    friend class EventDispatcher;

    QString m_type;
    bool m_bubbles;
    QVariant m_data;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    bool m_stopped = false;
    bool m_stoppedImmediately = false;
    bool m_defaultPrevented = false;
};

} // namespace platform
