#pragma once

// One page of a download picker. It makes its items when it is first shown.

#include "coursepages/pages/Course.h"
#include "coursepages/pickers/ILPID.h"
#include "platform/kit/Control.h"

#include <QStringList>

namespace coursepages {

class PickerItem;

class PickerPage : public platform::Control, public ILPID {
public:
    QString id() const override { return QString::number(m_number); }

protected:
    PickerPage(int number, int capacity, std::shared_ptr<const Course> course);

    // Makes and places the item in a slot of the page, for the episode at `index` of the course.
    virtual std::shared_ptr<PickerItem> makeItem(int slot, int index) const = 0;

    std::shared_ptr<const Course> m_course;
    std::vector<std::shared_ptr<PickerItem>> m_items;

private:
    void initialize() override;

    int m_number;
    int m_capacity;
};

// Five titles to tick.
class CListPage : public PickerPage {
public:
    static constexpr int Capacity = 5;

    CListPage(int number, std::shared_ptr<const Course> course);

    // The ids that the user has ticked, from top to bottom.
    QStringList getSelect() const;

private:
    std::shared_ptr<PickerItem> makeItem(int slot, int index) const override;
};

// Five rows of five numbers. A tap queues that episode at once.
class CTilePage : public PickerPage {
public:
    static constexpr int Capacity = 25;

    CTilePage(int number, std::shared_ptr<const Course> course);

private:
    std::shared_ptr<PickerItem> makeItem(int slot, int index) const override;
};

} // namespace coursepages
