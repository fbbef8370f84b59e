#pragma once

// Listeners and dispatch. A listener is known by its type, its owner and its method (or the place where its
// lambda is written): adding it twice keeps one, and it ends with its owner. A handler takes nothing, an
// Event& or a reference to a subclass of Event.
//
//     button->addEventListener("triggered", this, &Screen::onBack);
//     button->addEventListener("triggered", this, [this] { bubble("back"); });
//
// A lambda may capture its owner as `this`. It must not capture an owning pointer to the object that it
// listens to, or that object would own itself.

#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <array>
#include <cstring>
#include <vector>

namespace platform {

class EventDispatcher : public Object {
public:
    // Listeners of a higher priority hear first; those of equal priority in the order of adding.
    template <class Owner, class Handler>
    void addEventListener(const QString& type, Owner* owner, Handler handler, int priority = 0) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            add(type, owner, methodKey(handler), priority,
                [owner, handler](Event& event) { call(*owner, handler, event); });
        else
            add(type, owner, lambdaKey<Handler>(), priority,
                [handler](Event& event) { call(handler, &Handler::operator(), event); });
    }

    template <class Method>
    void removeEventListener(const QString& type, const Object* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        remove(type, owner, methodKey(method));
    }

    void removeEventListeners(const QString& type, const Object* owner);
    void removeEventListeners(const QString& type);
    void removeEventListenersOf(const Object* owner);
    void removeAllEventListeners();
    bool hasEventListener(const QString& type) const;

    // False when a listener called preventDefault().
    bool dispatchEvent(Event& event);
    bool dispatchEventWith(const QString& type, bool bubbles = false, const QVariant& data = {});

    // Raises a bubbling event, with a record as its data: bubble("webview", {{"url", url}}).
    void bubble(const QString& type, const QVariantMap& data = {});

protected:
    using Path = std::vector<std::shared_ptr<EventDispatcher>>;

    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    // Lets the objects of the path hear in turn; the first is the target.
    static void dispatchAlong(const Path& path, Event& event);

private:
    using Key = std::array<std::uintptr_t, 2>;
    struct Listener;

    template <class Method>
    static Key methodKey(Method method) {
        static_assert(sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class Lambda>
    static Key lambdaKey() {
        static char tag;
        return {reinterpret_cast<std::uintptr_t>(&tag), 1};
    }

    template <class Result, class Class, class Argument>
    static Argument* eventClassOf(Result (Class::*)(Argument&));
    template <class Result, class Class, class Argument>
    static Argument* eventClassOf(Result (Class::*)(Argument&) const);

    template <class Target, class Method>
    static void call(Target& target, Method method, Event& event) {
        if constexpr (std::is_invocable_v<Method, Target&>)
            (target.*method)();
        else if (auto* typed = dynamic_cast<decltype(eventClassOf(method))>(&event))
            (target.*method)(*typed);
    }

    void add(const QString& type, const Object* owner, Key key, int priority,
             std::function<void(Event&)> handler);
    void remove(const QString& type, const Object* owner, Key key);
    void notify(Event& event);

    std::vector<std::shared_ptr<const Listener>> m_listeners;
};

} // namespace platform
