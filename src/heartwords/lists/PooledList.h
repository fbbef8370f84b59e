#pragma once

// A picker list with its entries, whose rows come from the pool of their class. A row takes its entries with
// setEntries(std::span<const Entry>).

#include "heartwords/lists/CVListBase.h"
#include "toolkit/views/ItemPool.h"

#include <span>

namespace heartwords {

template <class Row, class Entry>
class PooledList : public CVListBase {
public:
    using Entries = std::vector<Entry>;

    const Entries& data() const { return m_entries; }

    // Entries that are given to a list that is not created wait for its create().
    void setData(Entries entries) {
        if (alreadyShows(entries))
            return;
        m_entries = std::move(entries);
        updateNV();
    }

protected:
    PooledList(int width, int gap, int marginTop) : CVListBase({width, gap, marginTop, Row::Columns}) {}

    // Whether these entries would change nothing.
    virtual bool alreadyShows(const Entries&) const { return false; }

private:
    int entryCount() const override { return static_cast<int>(m_entries.size()); }

    RowPtr takeRow(int first) override {
        const auto row = toolkit::ItemPool<Row>::instance().getKuang();
        row->setEntries(std::span(data()).subspan(first, std::min(Row::Columns, entryCount() - first)));
        return row;
    }

    void freeRow(const RowPtr& row) override {
        toolkit::ItemPool<Row>::instance().freekuang(std::static_pointer_cast<Row>(row));
    }

    Entries m_entries;
};

} // namespace heartwords
