/*
 * Shows one video course, found by its type id in the family, theme or cartoon catalogue. The
 * catalogue that has it decides the share column, and the group's cartoon flag decides which
 * picker opens.
 */
#include "coursepages/pages/SSKCVideoOne.h"

#include "coursepages/cells/EpisodeRow.h"
#include "coursepages/headers/CTopVideo.h"
#include "coursepages/pickers/CSelectPartsdlg.h"
#include "model/catalogues/CCartoonData.h"
#include "model/catalogues/CKCFamilyData.h"
#include "model/catalogues/CKCThemeData.h"
#include "shell/hubs/CGlobalData.h"

namespace coursepages {

using shell::CGlobalData;

namespace {

constexpr const char* FamilyShareColumn = "530";
constexpr const char* OtherShareColumn = "342";

} // namespace

SSKCVideoOne::SSKCVideoOne()
    : CataloguePage("SSKCVideoOne", {.medium = Medium::Video, .rows = RowSource::of<CMVideooneKuang>()}) {}

void SSKCVideoOne::settype_id(const QString& typeId, const QString& entryIndex) {
    const auto family = CGlobalData::g_kcfamilydata->searchtypeid(typeId);
    // The order matters for an id that is in several catalogues: family wins over theme, and theme
    // over cartoon.
    m_data = family ? family : CGlobalData::g_kcthemedata->searchtypeid(typeId);
    if (!m_data)
        m_data = CGlobalData::g_cartoondata->searchtypeid(typeId);

    // The course is set even when nothing was found, with the column for non-family courses; only
    // the play counts are then left out.
    Course found = Course::of(m_data);
    found.columnID = family ? FamilyShareColumn : OtherShareColumn;
    setCourse(std::move(found), entryIndex.toInt());
    if (m_data)
        requestPlayCounts(typeId);
}

std::shared_ptr<CourseHeader> SSKCVideoOne::makeHeader() {
    return std::make_shared<CTopVideo>();
}

void SSKCVideoOne::openPicker() {
    // A null m_data takes the base class's picker too.
    if (m_data && m_data->bis_cartoon)
        std::make_shared<CSelectPartsdlg>(course())->doModal(false, pickerHandler());
    else
        CataloguePage::openPicker();
}

} // namespace coursepages
