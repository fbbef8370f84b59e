#pragma once

// A deferred call that merges: however often it is asked for, it runs once, with the first request's
// arguments.

#include "baselib/core/CTick.h"
#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"

#include <tuple>

namespace baselib {

template <class... Arguments>
class CUniqueCall : public platform::Object {
public:
    // With `frame` it runs at the next tick, otherwise on the next turn.
    explicit CUniqueCall(std::function<void(Arguments...)> handler, bool frame = false)
        : m_handler(std::move(handler)), m_frame(frame) {}

    bool dirty() const { return m_dirty; }

    // A request made while the handler runs is dropped.
    void invalidate(Arguments... arguments) {
        if (std::exchange(m_dirty, true))
            return;
        m_para = {arguments...};
        if (m_frame)
            CTick::instance().addEventListener(CTickEvent::TICK, this, &CUniqueCall::onTick);
        else
            platform::Clock::later(this, [this] { vaildNow(); });
    }

    // Does not cancel a pending run.
    void vaildNow() {
        // The handler may free this object's owner.
        const platform::WeakObject self(this);
        platform::runHandler([handler = m_handler, para = m_para] { std::apply(handler, para); });
        if (self.expired())
            return;
        m_dirty = false;
        m_para = {};
    }

private:
    void onTick() {
        CTick::instance().removeEventListenersOf(this);
        vaildNow();
    }

    std::function<void(Arguments...)> m_handler;
    std::tuple<std::decay_t<Arguments>...> m_para;
    bool m_frame;
    bool m_dirty = false;
};

} // namespace baselib
