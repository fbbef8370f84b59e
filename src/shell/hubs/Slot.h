#pragma once

// A function that start-up fills in. Calling a slot that holds nothing does nothing.

#include <functional>
#include <utility>

namespace shell {

template <class Signature>
class Slot;

template <class Result, class... Parameters>
class Slot<Result(Parameters...)> {
public:
    using Function = std::function<Result(Parameters...)>;

    void operator=(Function function) { m_function = std::move(function); }
    explicit operator bool() const { return m_function != nullptr; }

    Result operator()(Parameters... arguments) const {
        // A copy, since the function may fill its own slot anew.
        const Function function = m_function;
        return function ? function(std::forward<Parameters>(arguments)...) : Result();
    }

private:
    Function m_function;
};

} // namespace shell
