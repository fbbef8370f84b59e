/*
 * Shows one paid audio course. setdata sends the request, and its reply fills m_data, which the
 * header's play click and the download picker read later.
 */
#include "coursepages/pages/SSBuySoundOne.h"

#include "coursepages/cells/PaidRow.h"
#include "coursepages/headers/PaidHeader.h"
#include "model/catalogues/CGSoundData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKBuyCourse.h"
#include "toolkit/events/MyEventTypes.h"

namespace coursepages {

SSBuySoundOne::SSBuySoundOne()
    : PaidPage("SSBuySoundOne", {.medium = Medium::Sound, .rows = RowSource::of<CMBuySoundKuang>()}) {}

void SSBuySoundOne::setdata(const QString& pid, const QString& tid) {
    // The ids travel inside the callback, so the product changes only together with its own
    // course. Until the reply comes, the page keeps the old pair.
    const auto update = [this, product = Product{pid, tid}](const model::SoundGroupPtr& sounds) {
        m_data = sounds;
        showProduct(product, Course::of(sounds));
    };
    shell::CGlobalData::g_skbuycourse->send(pid, {.onSounds = platform::guard(this, update)});
}

std::shared_ptr<CourseHeader> SSBuySoundOne::makeHeader() {
    auto top = std::make_shared<CBTopSound>();
    top->addEventListener(toolkit::MyEventTypes::UI_CLICK, this, [this] { playAlbum(m_data); });
    return top;
}

// Before the first reply m_data is null, and the call does nothing.
void SSBuySoundOne::openPicker() {
    if (m_data)
        openListPicker(Course::of(m_data->clonewithfree()));
}

} // namespace coursepages
