/*
 * Searches the family catalogue and turns to the themed one only when that gives null, so a family
 * course wins when both hold the same id. The results are the catalogues' own shared objects, not
 * copies, and a change to one shows everywhere.
 */
#include "model/catalogues/Lookup.h"

#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/CKCThemeData.h"
#include "shell/hubs/CGlobalData.h"

namespace model {

using shell::CGlobalData;

VideoPtr findVideo(const QString& id) {
    const auto course = findCourseHolding(id);
    // Goes through the course, so a video is found only while a course in one of the two
    // catalogues lists it.
    return course ? course->searchid(id) : nullptr;
}

VideoGroupPtr findCourseHolding(const QString& id) {
    const auto course = CGlobalData::g_kcfamilydata->searchGVDbyid(id);
    return course ? course : CGlobalData::g_kcthemedata->searchGVDbyid(id);
}

// An empty type id gives null, since neither catalogue matches it.
VideoGroupPtr findCourse(const QString& typeId) {
    const auto course = CGlobalData::g_kcfamilydata->searchtypeid(typeId);
    return course ? course : CGlobalData::g_kcthemedata->searchtypeid(typeId);
}

SoundGroupPtr findFeaturedAlbum() {
    constexpr const char* FeaturedType = "253";
    const CKCMMDTData& catalogue = *CGlobalData::g_kcmmdtdata;
    const auto featured = catalogue.searchtypeid(FeaturedType);
    // The condition groups as (featured or empty): with an empty catalogue the null featured is
    // returned, and front() is never called on an empty list.
    return featured || catalogue.ammdt.empty() ? featured : catalogue.ammdt.front();
}

} // namespace model
