#pragma once

// The background colours of the chosen tag, four to a row.

#include "heartwords/lists/PooledList.h"
#include "heartwords/rows/CQuadItem.h"

namespace heartwords {

class CQuadList : public PooledList<CQuadItem, quint32> {
public:
    CQuadList() : PooledList(ContentListWidth, Gap, MarginTop) {}

private:
    static constexpr int Gap = 34;
    static constexpr int MarginTop = 35;
};

} // namespace heartwords
