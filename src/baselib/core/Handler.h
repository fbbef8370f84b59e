#pragma once

// A function bound to preset arguments and, if one is given, to the object that it works on. That object is
// held weakly: once it has gone, a call does nothing.

#include "platform/core/Object.h"

#include <optional>
#include <tuple>

namespace baselib {

template <class Signature>
class Handler;

template <class Result, class... Arguments>
class Handler<Result(Arguments...)> {
public:
    using Preset = std::tuple<std::decay_t<Arguments>...>;

    explicit Handler(std::function<Result(Arguments...)> function = nullptr, Preset preset = {},
                     const platform::Object* receiver = nullptr)
        : handler(std::move(function)), para(std::move(preset)) {
        if (receiver)
            caller.emplace(receiver);
    }

    // With arguments it passes exactly those, without any the preset ones.
    template <class... Given>
    Result call(Given&&... given) const {
        const auto alive = caller ? caller->lock() : nullptr;
        if (!handler || (caller && !alive))
            return Result();
        if constexpr (sizeof...(Given) == 0)
            return std::apply(handler, para);
        else
            return handler(std::forward<Given>(given)...);
    }

    // Fits any callback: it ignores what it is given and passes the preset arguments. It holds a copy of the
    // binding, so it may outlive this object.
    auto toFunction() const {
        return [binding = *this](auto&&...) { return binding.call(); };
    }

    std::function<Result(Arguments...)> handler;
    Preset para;
    std::optional<platform::WeakObject> caller;
};

} // namespace baselib
