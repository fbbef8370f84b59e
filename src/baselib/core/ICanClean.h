#pragma once

// Something that can release what it holds for display and stay usable: it builds itself again when needed.

namespace baselib {

class ICanClean {
public:
    virtual ~ICanClean() = default;
    virtual void clean() = 0;
};

} // namespace baselib
