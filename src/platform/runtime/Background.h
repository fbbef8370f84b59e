#pragma once

// Work that would hold up frames, such as looking at every file of a long list, on a thread of Qt's pool. Its
// result comes back to the main thread on a later turn, and is dropped if its owner has gone by then.
//
// The work runs and ends on the other thread, so it holds only values that it was given, by copy or by move,
// and touches nothing that the main thread uses. What it throws is traced on the main thread.

#include "platform/core/Object.h"

#include <optional>
#include <type_traits>

namespace platform {

class Background {
public:
    template <class Work, class Done>
    static void run(const Object* owner, Work work, Done done) {
        using Result = std::invoke_result_t<Work&>;
        const auto result = std::make_shared<std::optional<Result>>();
        start([result, work = std::move(work)]() mutable { result->emplace(work()); },
              [result, weak = WeakObject(owner), done = std::move(done)]() mutable {
                  if (weak.lock())
                      done(std::move(**result));
              });
    }

    // Runs whose results have not come back yet.
    static int activeCount();

private:
    static void start(std::function<void()> work, std::function<void()> finish);
};

} // namespace platform
