/*
 * Feeds a tag's image elements to the tile list through offer(), which also hooks up the picks.
 */
#include "heartwords/picker/CSpriteOperate.h"

#include "heartwords/lists/CTileList.h"
#include "heartwords/picker/CXinYuEditView.h"
#include "heartwords/templates/CXinyinData.h"

namespace heartwords {

CSpriteOperate::CSpriteOperate(CXinYuEditView& panel) : TabOperate(panel, CXinyinData::TYPE_SPRITE) {}

void CSpriteOperate::showGroup(const Elements& group) {
    // After a tab switch this leaves the list hidden; later it keeps the tiles of the previous
    // tag.
    if (group.empty())
        return;
    m_panel.tilelist->doshow();
    offer(*m_panel.tilelist, group, CXinyinData::TYPE_ELEMENT_IMAGE,
          [](const XyElement& sticker) { return sticker.surl.isEmpty() ? sticker.burl : sticker.surl; });
}

} // namespace heartwords
