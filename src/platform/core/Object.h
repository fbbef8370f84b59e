#pragma once

// The base of everything that listens, is tweened or has work done later. It carries the lifetime token
// through which listeners and late callbacks find out that their owner has gone. An object may be
// shared-owned, a member or a static.

#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class PropertyTable;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // The properties that tweens and layouts reach by name; see Property.h.
    virtual const PropertyTable& properties() const;

private:
    friend class WeakObject;
    std::shared_ptr<Object*> m_lifetime;
};

// A weak reference that also works inside constructors and for objects that are not shared-owned.
class WeakObject {
public:
    WeakObject() = default;
    WeakObject(const Object* object);

    // Null once the object has gone. While the result is held, a shared-owned object stays alive.
    std::shared_ptr<Object> lock() const;
    bool expired() const { return m_lifetime.expired(); }
    bool is(const Object* object) const;

private:
    std::weak_ptr<Object*> m_lifetime;
};

// The owning pointer of a shared-owned object; null inside its constructor and for null.
template <class T>
std::shared_ptr<T> sharedFrom(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

// Wraps a lambda or a method of `owner` so that calling it does nothing once the owner has gone:
//     request.send(guard(this, [this](int count) { show(count); }));
//     tween->onComplete = guard(this, &Dialog::finishClosing);
template <class Owner, class Function>
auto guard(Owner* owner, Function function) {
    return [weak = WeakObject(owner), owner, function = std::move(function)](auto&&... arguments) {
        if (const auto alive = weak.lock()) {
            if constexpr (std::is_member_function_pointer_v<Function>)
                (owner->*function)(std::forward<decltype(arguments)>(arguments)...);
            else
                function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

// Calls a one-time callback after moving it out of its field, so that it may set the field again.
template <class... Parameters, class... Arguments>
void callOnce(std::function<void(Parameters...)>& field, Arguments&&... arguments) {
    if (const auto callback = std::exchange(field, nullptr))
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace platform
