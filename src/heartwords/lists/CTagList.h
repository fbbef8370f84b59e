#pragma once

// The picker's left column: the names of the template groups of the current tab.

#include "heartwords/lists/PooledList.h"
#include "heartwords/rows/CTagItem.h"

namespace heartwords {

class CTagList : public PooledList<CTagItem, XyTag> {
public:
    static constexpr int Width = 254;

    CTagList() : PooledList(Width, Gap, MarginTop) { m_nindex = -1; }

    // An index without a row is ignored.
    void setNindex(int index) override {
        if (index >= 0 && index < rowCount())
            PooledList::setNindex(index);
    }

private:
    static constexpr int Gap = 69;
    static constexpr int MarginTop = 36;

    // Leaves room for the first row's badge.
    static constexpr int StartOffset = 30;

    int offsetAfterRebuild() const override { return StartOffset; }

    bool alreadyShows(const Entries& tags) const override {
        return std::equal(tags.begin(), tags.end(), data().begin(), data().end(),
                          [](const XyTag& a, const XyTag& b) { return a.name == b.name; });
    }
};

} // namespace heartwords
