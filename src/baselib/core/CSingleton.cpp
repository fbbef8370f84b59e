#include "baselib/core/CSingleton.h"

#include "platform/core/Trace.h"

#include <map>
#include <typeindex>

namespace baselib {
namespace {

struct Registry {
    std::map<std::type_index, void*> dict;

    // Callers keep plain references, so an instance outlives its entry.
    std::vector<std::shared_ptr<void>> owned;
};

// Never destroyed: at exit the instances would outlive the runtime that they use.
Registry& registry() {
    static auto* const registry = new Registry;
    return *registry;
}

} // namespace

CSingleton::CSingleton(const std::type_info& type, const char* qualifiedName) : m_type(type) {
    if (!registry().dict.emplace(type, this).second)
        throw platform::Error(QString(qualifiedName) + " 只允许实例化一次！");
}

CSingleton::~CSingleton() {
    destory();
}

void CSingleton::destory() {
    if (find(m_type) == this)
        registry().dict.erase(m_type);
}

void* CSingleton::find(const std::type_info& type) {
    const auto entry = registry().dict.find(type);
    return entry == registry().dict.end() ? nullptr : entry->second;
}

void CSingleton::adopt(const std::type_info& type, std::shared_ptr<void> instance) {
    registry().dict[type] = instance.get();
    registry().owned.push_back(std::move(instance));
}

} // namespace baselib
