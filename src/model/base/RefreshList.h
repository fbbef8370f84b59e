#pragma once

// Functions to run when data has changed, in the order of their registration. Each ends with its owner.

#include "platform/core/Object.h"

#include <vector>

namespace model {

class RefreshList {
public:
    // `function` is a lambda or a method of `owner`.
    template <class Owner, class Function>
    void add(Owner* owner, Function function) {
        m_entries.push_back({owner, platform::guard(owner, std::move(function))});
    }

    template <class Owner, class Function>
    void addOnce(Owner* owner, Function function) {
        if (!contains(owner))
            add(owner, std::move(function));
    }

    bool contains(const platform::Object* owner) const;

    // Removes the function that `owner` added last.
    void remove(const platform::Object* owner);
    void clear() { m_entries.clear(); }

    // Goes by position: a function added on the way runs in the same pass, and one that removes itself makes
    // the pass skip its successor.
    void run();

    // Runs exactly the functions that are registered now, whatever they do to the list.
    void runSnapshot();

private:
    struct Entry {
        platform::WeakObject owner;
        std::function<void()> function;
    };

    std::vector<Entry> m_entries;
};

} // namespace model
