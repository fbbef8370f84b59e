#pragma once

// A row of up to four colour swatches. Those without a colour are hidden.

#include "heartwords/rows/PickerRow.h"

#include <span>

namespace heartwords {

class CQuadElement;

class CQuadItem : public PickerRow {
public:
    static constexpr int Columns = 4;

    CQuadItem();

    void setEntries(std::span<const quint32> colors);

private:
    void onCreate() override;

    std::array<std::shared_ptr<CQuadElement>, Columns> m_swatches;
};

} // namespace heartwords
