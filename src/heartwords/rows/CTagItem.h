#pragma once

// A tag's name, highlighted while it is selected, with a badge when the tag is new.

#include "heartwords/rows/PickerRow.h"
#include "heartwords/templates/XyElement.h"

#include <span>

namespace toolkit {
class MyImageEx;
class MyLabelEx;
} // namespace toolkit

namespace heartwords {

class CTagItem : public PickerRow {
public:
    static constexpr int Columns = 1;

    CTagItem();

    void setEntries(std::span<const XyTag> tags);
    void setBselect(bool selected) override;
    void draw() override;

private:
    void onCreate() override;
    void onClean() override;

    std::shared_ptr<toolkit::MyImageEx> m_bk;
    std::shared_ptr<toolkit::MyLabelEx> m_title;
    std::shared_ptr<toolkit::MyImageEx> m_new;
    QString m_strtitle;
};

} // namespace heartwords
