#pragma once

// Something that can be ended for good, and says whether it has been.

namespace baselib {

class ICanDispose {
public:
    virtual ~ICanDispose() = default;
    virtual bool disposed() const = 0;
    virtual void dispose() = 0;
};

} // namespace baselib
