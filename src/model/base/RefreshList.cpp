/*
 * Keeps callbacks in a vector with a weak reference to each owner, and runs them either live,
 * against the changing list, or from a copy.
 */
#include "model/base/RefreshList.h"

#include "platform/core/Trace.h"

#include <algorithm>

namespace model {

bool RefreshList::contains(const platform::Object* owner) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.owner.is(owner); });
}

void RefreshList::remove(const platform::Object* owner) {
    const auto last = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                   [&](const Entry& entry) { return entry.owner.is(owner); });
    // A reverse iterator's base() lies one element further on, hence the step first: for a match
    // at index 1, last.base() is index 2 and std::next(last).base() is index 1.
    if (last != m_entries.rend())
        m_entries.erase(std::next(last).base());
}

void RefreshList::run() {
    // The size is read again on each turn, as a function may add or remove entries.
    for (std::size_t position = 0; position < m_entries.size(); ++position) {
        // A copy, because the function may change the list.
        const auto function = m_entries[position].function;
        platform::runHandler(function);
    }
}

void RefreshList::runSnapshot() {
    // Dropped from the list itself, not just from the copy, so that entries of dead owners do not
    // pile up.
    std::erase_if(m_entries, [](const Entry& entry) { return entry.owner.expired(); });
    RefreshList(*this).run();
}

} // namespace model
