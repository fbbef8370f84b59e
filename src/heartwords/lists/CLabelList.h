#pragma once

// The sentences of the chosen tag, one line each.

#include "heartwords/lists/PooledList.h"
#include "heartwords/rows/CLabelItem.h"

namespace heartwords {

class CLabelList : public PooledList<CLabelItem, QString> {
public:
    CLabelList() : PooledList(ContentListWidth, Gap, MarginTop) {}

private:
    static constexpr int Gap = 55;
    static constexpr int MarginTop = 42;

    bool alreadyShows(const Entries& titles) const override { return titles == data(); }
};

} // namespace heartwords
