#pragma once

// The base of every one-instance class, and the registry of those instances. They live for the whole run.
//
//     CLock::CLock() : CSingleton(typeid(CLock), "comlib.qoz.util::CLock") {}
//     CLock& CLock::instance() { return getInstanceOrCreate<CLock>(); }
//
// The registry also serves classes that do not derive from this one. A private constructor needs
// `friend class baselib::CSingleton`.

#include "platform/core/EventDispatcher.h"

#include <typeinfo>

namespace baselib {

class CSingleton : public platform::EventDispatcher {
public:
    ~CSingleton() override;

    // Null when there is none.
    template <class T>
    static T* getInstance() {
        if constexpr (std::is_base_of_v<CSingleton, T>)
            return static_cast<T*>(static_cast<CSingleton*>(find(typeid(T))));
        else
            return static_cast<T*>(find(typeid(T)));
    }

    template <class T>
    static T& getInstanceOrCreate() {
        T* existing = getInstance<T>();
        return existing ? *existing : create<T>();
    }

    template <class T>
    static T& create() {
        const std::shared_ptr<T> made(new T);
        if constexpr (std::is_base_of_v<CSingleton, T>)
            adopt(typeid(T), std::shared_ptr<CSingleton>(made));
        else
            adopt(typeid(T), made);
        return *made;
    }

    // Leaves the registry. The object stays usable, and the next request makes a new one.
    void destory();

protected:
    // Takes the most-derived class. Throws a platform::Error when that class has an instance already.
    CSingleton(const std::type_info& type, const char* qualifiedName);

private:
    static void* find(const std::type_info& type);
    static void adopt(const std::type_info& type, std::shared_ptr<void> instance);

    const std::type_info& m_type;
};

} // namespace baselib
