/*
 * Demangles a type's name and falls back to the raw name when that fails.
 */
#include "baselib/values/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace baselib {

QString qualifiedName(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

} // namespace baselib
