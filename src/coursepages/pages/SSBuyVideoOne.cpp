/*
 * Shows one paid video course. setdata sends the request, and its reply stores the group for the
 * picker and hands product and course to the base page together.
 */
#include "coursepages/pages/SSBuyVideoOne.h"

#include "coursepages/cells/PaidRow.h"
#include "coursepages/headers/PaidHeader.h"
#include "model/catalogues/CGVideoData.h"
#include "shell/hubs/CGlobalData.h"
#include "socket/courses/CSKBuyCourse.h"

namespace coursepages {

SSBuyVideoOne::SSBuyVideoOne()
    : PaidPage("SSBuyVideoOne", {.medium = Medium::Video, .rows = RowSource::of<CMBuyVideoKuang>()}) {}

void SSBuyVideoOne::setdata(const QString& pid, const QString& tid) {
    // The callback carries its own copy of both ids, since the references end with this call.
    const auto update = [this, product = Product{pid, tid}](const model::VideoGroupPtr& videos) {
        m_data = videos;
        showProduct(product, Course::of(videos));
    };
    shell::CGlobalData::g_skbuycourse->send(pid, {.onVideos = platform::guard(this, update)});
}

std::shared_ptr<CourseHeader> SSBuyVideoOne::makeHeader() {
    return std::make_shared<CBTopVideo>();
}

void SSBuyVideoOne::openPicker() {
    // A cartoon group opens no picker here, nor does a page still without its reply.
    if (m_data && !m_data->bis_cartoon)
        openListPicker(Course::of(m_data->clonewithfree()));
}

} // namespace coursepages
