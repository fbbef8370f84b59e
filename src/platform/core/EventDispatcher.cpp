/*
 * Keeps one list of listeners in falling priority and carries events to them. A dispatch first
 * fixes the path from the target up through its bubble parents, then visits the nodes in that
 * order. Each node copies its matching listeners before it calls them, so handlers may change the
 * list or the display tree meanwhile. The event itself carries the current node and the stop flags
 * between these steps.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Trace.h"

#include <algorithm>

namespace platform {

// One registration. It is shared and const, so a dispatch that is still running can keep using it
// after the list has replaced or dropped it.
struct EventDispatcher::Listener {
    QString type;
    WeakObject owner;
    Key key;
    int priority;
    std::function<void(Event&)> handler;
};

void EventDispatcher::add(const QString& type, const Object* owner, Key key, int priority,
                          std::function<void(Event&)> handler) {
    // Entries of owners that have gone match no later removal by owner, so they are swept out
    // here.
    std::erase_if(m_listeners, [](const auto& listener) { return listener->owner.expired(); });
    auto added = std::make_shared<const Listener>(Listener{type, owner, key, priority, std::move(handler)});

    // The newer one takes the place, since a lambda may have captured newer values.
    for (auto& listener : m_listeners) {
        if (listener->key == key && listener->type == type && listener->owner.is(owner)) {
            listener = std::move(added);
            return;
        }
    }
    // The first entry of lower priority marks the place, which keeps equal ones in the order of
    // adding: in 5, 0, 0 a new 3 goes to index 1 and a new 0 to the end.
    const auto place = std::find_if(m_listeners.begin(), m_listeners.end(),
                                    [&](const auto& listener) { return listener->priority < priority; });
    m_listeners.insert(place, std::move(added));
}

void EventDispatcher::remove(const QString& type, const Object* owner, Key key) {
    std::erase_if(m_listeners, [&](const auto& listener) {
        return listener->key == key && listener->type == type && listener->owner.is(owner);
    });
}

void EventDispatcher::removeEventListeners(const QString& type, const Object* owner) {
    std::erase_if(m_listeners,
                  [&](const auto& listener) { return listener->type == type && listener->owner.is(owner); });
}

void EventDispatcher::removeEventListeners(const QString& type) {
    std::erase_if(m_listeners, [&](const auto& listener) { return listener->type == type; });
}

void EventDispatcher::removeEventListenersOf(const Object* owner) {
    std::erase_if(m_listeners, [&](const auto& listener) { return listener->owner.is(owner); });
}

void EventDispatcher::removeAllEventListeners() {
    m_listeners.clear();
}

bool EventDispatcher::hasEventListener(const QString& type) const {
    return std::any_of(m_listeners.begin(), m_listeners.end(), [&](const auto& listener) {
        return listener->type == type && !listener->owner.expired();
    });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    Path path;
    // The path holds owning pointers, so shared-owned nodes outlive handlers that remove them. A
    // node that is not shared-owned gets a pointer that owns nothing.
    for (auto* node = this; node; node = event.bubbles() ? node->bubbleParent() : nullptr)
        path.emplace_back(node->weak_from_this().lock(), node);
    dispatchAlong(path, event);
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(const QString& type, bool bubbles, const QVariant& data) {
    // Nobody can hear such an event, so none is built; true is also what a dispatch without
    // objection returns. A bubbling event must go on, since a parent may listen.
    if (!bubbles && m_listeners.empty())
        return true;
    Event event(type, bubbles, data);
    return dispatchEvent(event);
}

void EventDispatcher::bubble(const QString& type, const QVariantMap& data) {
    dispatchEventWith(type, true, data.isEmpty() ? QVariant() : QVariant(data));
}

void EventDispatcher::dispatchAlong(const Path& path, Event& event) {
    if (path.empty())
        return;

    // A handler may pass its event on to another object; the outer dispatch then goes on as it was.
    auto* const outerTarget = std::exchange(event.m_target, path.front().get());
    auto* const outerCurrent = event.m_currentTarget;
    // Stops from an earlier dispatch of the same event must not end this one. An earlier
    // preventDefault() does stay in force.
    event.m_stopped = event.m_stoppedImmediately = false;
    for (const auto& node : path) {
        node->notify(event);
        // A plain stop is looked at only between nodes, so the other listeners of the current node
        // still hear the event.
        if (event.m_stopped)
            break;
    }
    event.m_target = outerTarget;
    event.m_currentTarget = outerCurrent;
}

void EventDispatcher::notify(Event& event) {
    // Listeners added by a handler miss the current event at this node.
    decltype(m_listeners) listeners;
    for (const auto& listener : m_listeners)
        if (listener->type == event.type())
            listeners.push_back(listener);

    event.m_currentTarget = this;
    for (const auto& listener : listeners) {
        // The lock keeps a shared-owned owner alive during its handler, and an owner destroyed by
        // an earlier handler is skipped.
        if (const auto owner = listener->owner.lock())
            runHandler([&] { listener->handler(event); });
        if (event.m_stoppedImmediately)
            break;
    }
}

} // namespace platform
