/*
 * Fills one page of a picker with the items for its share of the course's episodes. The base class
 * works out the range and marks what is downloaded, while the subclasses make and place the items.
 * List pages are asked for their ticks later, whereas tile pages pass each tap straight on to the
 * course.
 */
#include "coursepages/pickers/PickerPage.h"

#include "coursepages/pickers/PickerItem.h"
#include "model/items/CCBaseData.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursepages {

using toolkit::CPosUtil;

PickerPage::PickerPage(int number, int capacity, std::shared_ptr<const Course> course)
    : m_course(std::move(course)), m_number(number), m_capacity(capacity) {}

// Page 2 with a capacity of 5 and 12 episodes covers the indexes 10 and 11. With no episodes the
// range is empty and no item is made.
void PickerPage::initialize() {
    const int first = m_number * m_capacity;
    const int end = std::min(first + m_capacity, static_cast<int>(m_course->episodes.size()));
    for (int index = first; index < end; ++index) {
        const auto item = makeItem(index - first, index);
        const bool downloaded = m_course->episodes[index]->bis_download;
        // The selection must come before the lock, since a locked item ignores setBselect.
        item->setBselect(downloaded);
        item->setLock(downloaded);
        addChild(item);
        m_items.push_back(item);
    }
}

CListPage::CListPage(int number, std::shared_ptr<const Course> course)
    : PickerPage(number, Capacity, std::move(course)) {}

QStringList CListPage::getSelect() const {
    QStringList ids;
    for (const auto& item : m_items) {
        // Locked items are lit because they are downloaded, not because the user ticked them. A
        // page that was never shown has no items and adds nothing.
        if (item->bselect() && !item->lock())
            ids << item->id();
    }
    return ids;
}

std::shared_ptr<PickerItem> CListPage::makeItem(int slot, int index) const {
    const auto& episode = m_course->episodes[index];
    auto row = std::make_shared<CItemone>(episode->id, episode->title);
    CPosUtil::setPos(row, 0, 67 * slot);
    return row;
}

CTilePage::CTilePage(int number, std::shared_ptr<const Course> course)
    : PickerPage(number, Capacity, std::move(course)) {
    // The tiles' events bubble up to the page, so one listener serves them all.
    addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this, [this](platform::Event& event) {
        m_course->queueDownload(event.field("id").toString());
    });
}

std::shared_ptr<PickerItem> CTilePage::makeItem(int slot, int index) const {
    constexpr int Columns = 5;
    auto tile = std::make_shared<CItemtwo>(m_course->episodes[index]->id, QString::number(index + 1));
    // Slot 7 lies in column 2 of row 1, at x 24 + 242 = 266 and y 66.
    CPosUtil::setPos(tile, 24 + 121 * (slot % Columns), 66 * (slot / Columns));
    return tile;
}

} // namespace coursepages
