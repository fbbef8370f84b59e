#pragma once

// A static pointer to an object that is made at its first use and never freed. It needs no more than a
// forward declaration, and does no work before main().

namespace model {

template <class T>
class Lazy {
public:
    // For the definition of the static, where T is complete.
    static constexpr Lazy single() {
        return Lazy([] {
            static T* const object = new T;
            return object;
        });
    }

    T* get() const { return m_get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    constexpr explicit Lazy(T* (*get)()) : m_get(get) {}

    T* (*m_get)();
};

} // namespace model
