/*
 * Takes rows from the shared pool for the items of the achievement model and hands them back in
 * clean(). create() builds only while m_rows is empty, so new data needs clean() first, and that
 * relies on recycle() to empty the list. A selection event that reaches the list is matched by id
 * with the model's videos.
 */
#include "personal/achieve/CViewTable_big.h"

#include "media/video/CVideoDlg.h"
#include "model/items/CVideoData.h"
#include "model/user/CAchieveData.h"
#include "personal/achieve/CVandSKuang.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/statistics/CSKCount.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace personal {

using shell::CGlobalData;

namespace {

constexpr int RowPitch = 246;
constexpr const char* VideoColumn = "567";

} // namespace

CViewTable_big::CViewTable_big() {
    addEventListener(toolkit::MyEventTypes::ITEM_SELECTED, this, &CViewTable_big::playVideo);
}

void CViewTable_big::create() {
    if (!m_rows.empty())
        return;
    const auto& items = CGlobalData::g_achievedata->apitem;
    for (size_t i = 0; i < items.size(); i += 2) {
        const auto row = CMVandSKuang::instance().getKuang();
        addChild(row);
        // Five items make three rows, from i = 0, 2 and 4. At 4 there is no item 5, so the second
        // cell gets null. The items must be set before create(), which builds only filled cells.
        row->setdata(items[i], i + 1 < items.size() ? items[i + 1] : nullptr);
        row->create();
        m_rows.push_back(row);
    }
    draw();
}

void CViewTable_big::clean() {
    CMVandSKuang::instance().recycle(m_rows);
}

void CViewTable_big::draw() {
    // Row 2, for example, starts at 1 + 246 * 2 = 493.
    for (size_t i = 0; i < m_rows.size(); ++i)
        toolkit::CPosUtil::setPos(m_rows[i], 0, 1.0 + RowPitch * i);
}

int CViewTable_big::rowsHeight() const {
    return RowPitch * static_cast<int>(m_rows.size());
}

void CViewTable_big::playVideo(platform::Event& event) {
    const QString id = event.field("id").toString();
    for (const auto& item : CGlobalData::g_achievedata->apitem) {
        // A sound fails the cast and is passed over, even if it has the same id.
        const auto video = std::dynamic_pointer_cast<model::CVideoData>(item);
        if (!video || video->id != id)
            continue;
        // Only a play that playEpisode() reports as true is counted, and the search ends at the
        // first match either way.
        if (media::CVideoDlg::playEpisode(*video))
            CGlobalData::g_skcount->send(VideoColumn, {}, id);
        return;
    }
}

} // namespace personal
