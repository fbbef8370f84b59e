/*
 * Clears the page's lists, and replaces recent items by the catalogue objects looked up by their
 * ids, so that both share one object; an item without a match stays as it is.
 */
#include "model/user/CAchieveData.h"

#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/Lookup.h"
#include "shell/hubs/CGlobalData.h"

namespace model {

void CAchieveData::clean() {
    m_artx.clear();
    aitem.clear();
    apitem.clear();
    bdirty = true;
}

void CAchieveData::updaterecommenddata() {
    for (ItemPtr& item : apitem) {
        const ItemPtr shared = item->isVideo()
                                   ? ItemPtr(findVideo(item->id))
                                   : ItemPtr(shell::CGlobalData::g_kcmmdtdata->searchid(item->id));
        if (shared)
            item = shared;
    }
}

} // namespace model
