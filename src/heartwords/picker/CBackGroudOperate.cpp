/*
 * Fills one of two content lists from a tag's group and hides the other, since both lie at the
 * same spot in the panel. The type of the first element decides, and offer() then drops the
 * elements of other types.
 */
#include "heartwords/picker/CBackGroudOperate.h"

#include "heartwords/lists/CQuadList.h"
#include "heartwords/lists/CTileList.h"
#include "heartwords/picker/CXinYuEditView.h"
#include "heartwords/templates/CXinyinData.h"

namespace heartwords {

CBackGroudOperate::CBackGroudOperate(CXinYuEditView& panel)
    : TabOperate(panel, CXinyinData::TYPE_BACKGROUND) {}

void CBackGroudOperate::showGroup(const Elements& group) {
    // front() needs an element, so an empty group leaves the lists as they are.
    if (group.empty())
        return;
    const int type = group.front().type;
    if (type == CXinyinData::TYPE_ELEMENT_QUAD) {
        m_panel.tilelist->dohide();
        m_panel.quadlist->doshow();
        offer(*m_panel.quadlist, group, type, &XyElement::value);
    } else {
        m_panel.quadlist->dohide();
        m_panel.tilelist->doshow();
        offer(*m_panel.tilelist, group, type, &XyElement::surl);
    }
}

} // namespace heartwords
