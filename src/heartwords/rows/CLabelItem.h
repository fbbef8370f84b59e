#pragma once

// One sentence on one line, pink while it is selected.

#include "heartwords/rows/PickerRow.h"

#include <span>

namespace toolkit {
class MyLabelEx;
}

namespace heartwords {

class CLabelItem : public PickerRow {
public:
    static constexpr int Columns = 1;

    CLabelItem();

    void setEntries(std::span<const QString> titles);
    void setBselect(bool selected) override;

private:
    void onCreate() override;
    void onClean() override;

    std::shared_ptr<toolkit::MyLabelEx> m_title;
    QString m_strtitle;
};

} // namespace heartwords
