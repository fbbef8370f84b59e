/*
 * Shows one album that is looked up in the local audio catalogue, so the course is set within the
 * call and only the play counts are requested. The header's click plays the album held in m_data.
 */
#include "coursepages/pages/SSKCSoundOne.h"

#include "baselib/tween/CTweenUtil.h"
#include "coursepages/cells/EpisodeRow.h"
#include "coursepages/headers/CTopSound.h"
#include "model/catalogues/CKCMMDTData.h"
#include "shell/hubs/CGlobalData.h"
#include "toolkit/events/MyEventTypes.h"

namespace coursepages {

SSKCSoundOne::SSKCSoundOne()
    : CataloguePage("SSKCSoundOne", {.medium = Medium::Sound,
                                     .rows = RowSource::of<CMSoundoneKuang>(),
                                     .rowPitch = 249,
                                     .keepsPictures = false}) {}

// An entryIndex that is not a number, such as an empty text, becomes 0 through toInt.
void SSKCSoundOne::settype_id(const QString& typeId, const QString& entryIndex) {
    m_data = shell::CGlobalData::g_kcmmdtdata->searchtypeid(typeId);
    setCourse(Course::of(m_data), entryIndex.toInt());
    requestPlayCounts(typeId);
}

std::shared_ptr<CourseHeader> SSKCSoundOne::makeHeader() {
    auto top = std::make_shared<CTopSound>();
    top->addEventListener(toolkit::MyEventTypes::UI_CLICK, this, &SSKCSoundOne::onPlay);
    return top;
}

// The header is redrawn three times, after 1, 2 and 3 seconds, because nothing here signals when
// the count has changed.
void SSKCSoundOne::onPlay() {
    playAlbum(m_data);
    // The new play count comes with the engine's play log, some time within these.
    for (const int delay : {1000, 2000, 3000})
        baselib::CTweenUtil::callLater(
            this, [this] { header().update(); }, delay);
}

} // namespace coursepages
