/*
 * Adds two things to the shared tab flow: a palette whose picks are announced as a text colour,
 * and the rule that no sentence stays marked once the tags are refilled or the sentences change.
 */
#include "heartwords/picker/CTextOperate.h"

#include "heartwords/fontcolor/CEXFColorList.h"
#include "heartwords/lists/CLabelList.h"
#include "heartwords/picker/CXinYuEditView.h"
#include "heartwords/templates/CXinyinData.h"
#include "toolkit/events/MyEventTypes.h"

namespace heartwords {
namespace {

constexpr int NoSentence = -1;

} // namespace

CTextOperate::CTextOperate(CXinYuEditView& panel) : TabOperate(panel, CXinyinData::TYPE_TEXT) {}

void CTextOperate::run() {
    m_panel.labellist->doshow();
    m_panel.excolorlist->doshow();
    // Registered under this object, so the inherited doclean() removes it with the other list
    // listeners.
    m_panel.excolorlist->addEventListener(toolkit::MyEventTypes::SELECTED_CHANGED, this,
                                          &CTextOperate::onColorPicked);
    TabOperate::run();
}

void CTextOperate::update() {
    TabOperate::update();
    // TabOperate::run() calls update() virtually, so this also clears the mark when the tab opens.
    m_panel.labellist->setNindex(NoSentence);
}

void CTextOperate::showGroup(const Elements& group) {
    // A copy, because offer() replaces the list's own entries.
    const CLabelList::Entries before = m_panel.labellist->data();
    offer(*m_panel.labellist, group, CXinyinData::TYPE_ELEMENT_TEXT, &XyElement::title);

    // The mark belonged to a sentence of another tag.
    if (m_panel.labellist->data() != before)
        m_panel.labellist->setNindex(NoSentence);
}

void CTextOperate::onColorPicked(platform::Event& event) {
    announce(CXinyinData::TYPE_TEXT_COLOR, event.field("color"));
}

} // namespace heartwords
