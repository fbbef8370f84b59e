/*
 * Carries a choice from the tag list to the panel's notice. A picked tag goes through loadTag() to
 * showGroup(), which hands the group to a list by offer(). A pick in that list is an index into
 * m_elements, which offer() keeps in the same order as the list's entries.
 */
#include "heartwords/picker/TabOperate.h"

#include "heartwords/lists/CTagList.h"
#include "heartwords/picker/CXinYuEditView.h"
#include "heartwords/templates/CXinyinData.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/events/MyEventTypes.h"

namespace heartwords {

using shell::CGlobalData;
using toolkit::MyEventTypes::SELECTED_CHANGED;

void TabOperate::run() {
    m_panel.taglist->doshow();
    m_panel.taglist->addEventListener(SELECTED_CHANGED, this, &TabOperate::onTagPicked);
    // The tags need their entries before the first one is marked and its group loaded.
    update();
    loadTag(0);
}

void TabOperate::update() {
    m_panel.taglist->setData(CGlobalData::g_xinyudata->gettagarray(m_kind));
    // Marks the tag that loadTag() stored last. The content list is not reloaded here.
    m_panel.taglist->setNindex(m_tag);
}

void TabOperate::doclean() {
    m_panel.removeListListenersOf(this);
}

void TabOperate::listenForPicks(platform::EventDispatcher& list) {
    list.addEventListener(SELECTED_CHANGED, this, &TabOperate::onEntryPicked);
}

void TabOperate::loadTag(int index) {
    m_tag = index;
    showGroup(CGlobalData::g_xinyudata->getdataarray(m_kind, index));
}

void TabOperate::onTagPicked(platform::Event& event) {
    loadTag(event.data().toInt());
}

// The empty tiles of a last row lie past the end.
void TabOperate::onEntryPicked(platform::Event& event) {
    const int position = event.data().toInt();
    // With 10 elements, positions 0 to 9 are announced and 10 is ignored.
    if (position >= 0 && position < std::ssize(m_elements))
        announce(m_kind, QVariant::fromValue(m_elements[position]));
}

void TabOperate::announce(int type, const QVariant& data) {
    m_panel.bubble(toolkit::MyEventTypes::GENERAL_DATA_UPDATED, {{"type", type}, {"data", data}});
}

} // namespace heartwords
