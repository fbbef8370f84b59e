/*
 * Shows one item as a picture with title, category and play count. onInitialize() makes the
 * children once, onCreate() fills them from m_data and registers the cell as a view of the item,
 * and onClean() releases both. draw() only places things, so a parent can call it again after
 * setIndent() without reloading anything. Touches on the picture become bubbling events, provided
 * that acceptsTaps(), which a derived cell may override, agrees.
 */
#include "media/rows/CDLItemKuang.h"

#include "baselib/text/CStrUtil.h"
#include "baselib/tween/CTweenUtil.h"
#include "media/pictures/CEDLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/catalogues/CKCMMDTData.h"
#include "model/catalogues/Lookup.h"
#include "model/constants/CFMacro.h"
#include "model/items/CCBaseData.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace media {

using namespace toolkit;
using model::CFMacro;
using platform::Align;

namespace {

constexpr int RowWidth = 592;
constexpr int TextLeft = 312;
constexpr int TitleLength = 12;
constexpr int CornerRadius = 12;
constexpr int FadeInTime = 1000;
constexpr qint64 DoubleTapTime = 500;

// A video takes the title of the course that holds it, anything else that of the album found by
// its id. If the search finds nothing, a general heading stands in.
QString categoryOf(const model::CCBaseData& item) {
    if (item.isVideo()) {
        const auto course = model::findCourseHolding(item.id);
        return course ? course->title : "视频分类";
    }
    const auto album = shell::CGlobalData::g_kcmmdtdata->searchGSDbyid(item.id);
    return album ? album->title : "音频分类";
}

} // namespace

void CDLItemKuang::onInitialize() {
    m_frame = add<platform::Container>();
    m_picture = m_frame->add<CEDLDImage>(506, 315, 0xF8F8F8, true);
    m_picture->addEventListener(platform::TouchEvent::Type, this, &CDLItemKuang::onPictureTouch);
    // The picture measures 291 by 181 under a mask of 290 by 180, so its right and bottom edges
    // fall outside the clip and leave no seam.
    CPosUtil::setPos(m_picture, 0, 0, PictureWidth + 1, PictureHeight + 1);
    // setPos() takes base units, but the mask does not, so its size and corner radius are
    // multiplied by the scale here.
    m_frame->setMask(
        platform::Mask::roundedRectangle({{0, 0}, QSizeF(PictureWidth, PictureHeight) * CPosUtil::mainscale},
                                         CornerRadius * CPosUtil::mainscale));

    m_title = add<MyLabelEx>(0, 0, "", CFMacro::TEXTFORMAT_24());
    m_title->setVerticalAlign(Align::Start);
    m_category = add<MyLabelEx>(0, 0, "", CFMacro::TEXTFORMAT_21());
    m_countIcon = add<MyImageEx>();
    m_count = add<MyLabelEx>(0, 0, "", CFMacro::TEXTFORMAT_21());
    for (const auto& label : {m_category, m_count})
        label->setHorizontalAlign(Align::Start);
    m_divider = add<platform::Quad>(1, 1, 0xEEEEEE);
}

void CDLItemKuang::onCreate() {
    if (m_data) {
        m_picture->loadres(m_data->pic_small, CLoadFile::saveName("dlsound"));
        m_countIcon->setTexture(shell::CQApp::texture(m_data->isVideo() ? "sp01" : "sp02"));
        m_category->setText(categoryOf(*m_data));
        m_title->setText(baselib::CStrUtil::getEllipsisLast(m_data->title, TitleLength));
        // Each pushview() needs the removeview() in onClean(); otherwise the item would keep a
        // pointer to a cell that no longer shows it.
        m_data->pushview(this);
        dataupdate();
    }
    draw();

    // A fade left from an earlier build is removed first, or it would go on changing the alpha
    // alongside the new one.
    baselib::CTweenUtil::removeTween(m_picture.get());
    m_picture->setAlpha(0);
    baselib::CTweenUtil::to(m_picture.get(), FadeInTime, {{"alpha", 1}});
}

void CDLItemKuang::onClean() {
    m_picture->clean();
    m_countIcon->clean();
    for (const auto& label : {m_title, m_category, m_count})
        label->clean();
    if (m_data)
        m_data->removeview(this);
}

// Does nothing unless the cell is built and has an item, so it may be called at any time;
// onCreate() sets the count itself through this method.
void CDLItemKuang::dataupdate() {
    if (bcreate() && m_data)
        m_count->setText(m_data->pNum);
}

// The indent is taken off the text width and off the divider's left edge, to offset the parent's
// shift of the cell. At an indent of 50 the texts are 592 - 312 - 50 = 230 wide, and the parent
// still sees them end at 592.
void CDLItemKuang::draw() {
    const int textWidth = RowWidth - TextLeft - m_indent;
    CPosUtil::setPos(m_title, TextLeft, 10, textWidth, 70);
    CPosUtil::setPos(m_category, TextLeft, 96, textWidth, 30);
    CPosUtil::setPos(m_countIcon, TextLeft, 141, 24, 24);
    CPosUtil::setPos(m_count, TextLeft + 32, 138, textWidth - 32, 30);
    CPosUtil::setPos(m_divider, -m_indent, PictureHeight + 22, RowWidth, 2);
}

void CDLItemKuang::onPictureTouch(platform::TouchEvent& event) {
    if (!m_data || !isTap(event, m_picture.get()) || !acceptsTaps())
        return;
    const qint64 time = event.getTouch(m_picture.get())->time;
    // The time is kept only for a tap that is not a repeat. Taps at 1000, 1400 and 1600 thus give
    // select, double click and select: the third is measured from 1000, not from 1400. A double
    // click always follows a select that has already been sent.
    const bool repeated = time - m_lastTap < DoubleTapTime;
    if (!repeated)
        m_lastTap = time;
    bubble(repeated ? MyEventTypes::DOUBLE_CLICK : MyEventTypes::ITEM_SELECTED, {{"id", m_data->id}});
}

} // namespace media
