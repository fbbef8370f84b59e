/*
 * Shows one course at a time, with the header on top, rows of two episodes under it and the footer
 * last. updateNV() rebuilds all of it whenever the page comes on stage or an active page gets a
 * new course, and updatepos() lays it out again when the description changes height. Rows are
 * borrowed from a pool, and arkuang lists those on loan until clearRows() returns them. Selections
 * pass through selectid() to rows and header, while the header's own events arrive in onStatus(),
 * which sends a request or opens a picker.
 */
#include "coursepages/pages/CoursePage.h"

#include "coursehome/tiles/CBottomPage.h"
#include "coursepages/cells/EpisodeRow.h"
#include "coursepages/headers/CourseHeader.h"
#include "coursepages/pickers/CSelectTmDlg.h"
#include "media/player/SSAudioPlayer.h"
#include "model/items/CCBaseData.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQGlobal.h"
#include "socket/statistics/CSKStatistics.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"

namespace coursepages {

using platform::Event;
using shell::CQGlobal;
using sockets::CSKStatistics;
using toolkit::CPosUtil;
namespace events = toolkit::MyEventTypes;

namespace {

// In base units. The footer begins in the gap below the last row.
constexpr int FooterOverlap = 32;

constexpr int AudioDownloadsTab = 1;

} // namespace

CoursePage::CoursePage(const QString& name, Style style) : CMControl7(name, true, true), m_style(style) {
    setloady(-CQGlobal::SYSTEM_BAR);
}

void CoursePage::initialize() {
    CMControl7::initialize();
    createTopSP();

    m_contain1 = _container->add<Container>();
    // Events bubble up from the tiles, so one listener on the container serves all rows, including
    // those added later.
    m_contain1->addEventListener(events::ITEM_SELECTED, this,
                                 [this](Event& event) { selectid(event.field("id").toString()); });
    m_contain1->addEventListener(events::DOUBLE_CLICK, this, [this] { m_header->doplay(); });
    m_pagebottom = m_contain1->add<coursehome::CBottomPage>();

    // makeHeader() is pure virtual and could not be called from the constructor, so the header is
    // made here.
    m_header = makeHeader();
    m_header->setupdatefun(platform::guard(this, &CoursePage::updatepos));
    m_header->addEventListener(events::STATUS_CHANGED, this, &CoursePage::onStatus);
    _container->addChild(m_header);
}

void CoursePage::addedToStageHandler() {
    CMControl7::addedToStageHandler();
    enableScrolling();
    updateNV();
    // Comes last, because updateNV() sets the content height within which the position has to fit.
    restoreScrollPosition();
}

void CoursePage::removedFromStageHandler() {
    releaseScrolling();
    // The rows go, but m_course stays, so the next show can rebuild the page without another
    // setCourse().
    clearRows();
    m_header->clean();
    m_pagebottom->clean();
    CMControl7::removedFromStageHandler();
}

void CoursePage::releaseView(toolkit::UScreen& view) {
    if (!m_style.keepsPictures)
        CMControl7::releaseView(view);
}

void CoursePage::setCourse(Course course, int entryIndex) {
    m_course = std::move(course);
    // An index outside the list falls back to the first episode: of five episodes, 4 is kept while
    // 5 and -1 become 0. updateNV() relies on this when it indexes the list.
    m_entryIndex = entryIndex >= 0 && entryIndex < std::ssize(m_course.episodes) ? entryIndex : 0;
    if (!isActivity())
        return;
    // A page that waited for its course had nothing to scroll.
    if (!arkuang.empty())
        m_savedScroll = std::max(0, getverScrollBar());
    // Rebuilding can move the scroll bar through updatepos(), so the position is read before it
    // and put back after it.
    updateNV();
    restoreScrollPosition();
}

void CoursePage::updateNV() {
    clearRows();
    const Episodes& episodes = m_course.episodes;
    setTotalCount(static_cast<int>(episodes.size()));
    // Five episodes give the pairs (0, 1), (2, 3) and (4, null).
    for (size_t i = 0; i < episodes.size(); i += 2) {
        const RowPtr row = m_style.rows.take();
        row->setdata(episodes[i], i + 1 < episodes.size() ? episodes[i + 1] : nullptr);
        // The row gets its real position and page rectangle from updatepos() at the end.
        addView(row, {}, m_contain1);
        arkuang.push_back(row);
    }
    m_pagebottom->setVisible(!episodes.empty());
    m_pagebottom->create();

    // Released first, so that another course's cover does not linger.
    m_header->clean();
    // Has to follow the loop, since selectid() marks the rows already in arkuang.
    if (episodes.empty())
        showInHeader(nullptr);
    else
        selectid(episodes[m_entryIndex]->id);
    // Pictures are fetched in the order of asking, so the header is built before the rows are.
    m_header->create();
    // With an episode the header has already reported its offset while being created. Without one
    // it reports nothing, and this call alone lays out the empty page.
    updatepos(0);
}

// The views are detached before their rows return to the pool, where another page could take them.
// The exchange empties arkuang first, so nothing finds a returned row in it.
void CoursePage::clearRows() {
    removeAllViews();
    for (const RowPtr& row : std::exchange(arkuang, {}))
        m_style.rows.giveBack(row);
}

// All rows hear the id, so that the one marked before can drop its mark. An id the course lacks
// leaves the header as it was.
void CoursePage::selectid(const QString& id) {
    for (const RowPtr& row : arkuang)
        row->changeSelect(id);
    if (auto episode = m_course.find(id))
        showInHeader(std::move(episode));
}

void CoursePage::showInHeader(model::ItemPtr episode) {
    m_header->set_data(std::move(episode), static_cast<int>(m_course.episodes.size()), m_course.title,
                       m_course.columnID, m_course.typeID);
}

// Positions are in base units, but page rectangles and the content height are scaled and count
// from the top of the page, hence (top + y) * scale. With a pitch of 254, three rows lie at 0, 254
// and 508, and the footer at 762 - 32 = 730.
void CoursePage::updatepos(int offset) {
    const double scale = CPosUtil::mainscale;
    const int top = CourseHeader::Height + offset + CQGlobal::SYSTEM_BAR;
    CPosUtil::setPos(m_contain1, 0, top);
    int y = 0;
    for (const RowPtr& row : arkuang) {
        CPosUtil::setPos(row, 0, y);
        row->setPageRC({0, (top + y) * scale, CQGlobal::UI_WIDTH, m_style.rowPitch * scale});
        y += m_style.rowPitch;
    }
    CPosUtil::setPos(m_pagebottom, 0, y - FooterOverlap);

    const double bottom = (top + y - FooterOverlap + coursehome::CBottomPage::Height) * scale;
    setContentHeight(bottom);
    // A description that collapses may leave the page scrolled beyond its new end.
    const auto end = static_cast<int>(std::max(0.0, bottom - CPosUtil::visibleHeight()));
    // During a drag the position is left to the finger. Content shorter than the visible height
    // gives an end of 0.
    if (getverScrollBar() > end && !mDraging())
        setvertScrollBar(end);
    invalidate(FlagSkin);
}

void CoursePage::draw() {
    CMControl7::draw();
    placeScrollBar(0);
}

// Starts from the episode now in the header, which may differ from the entry episode, and does
// nothing if the header is empty.
void CoursePage::playAlbum(const model::SoundGroupPtr& album) {
    if (const auto& episode = m_header->get_data())
        media::SSAudioPlayer::startAlbum(album, episode->id);
}

void CoursePage::onStatus(Event& event) {
    const QString act = event.field("act").toString();
    if (act == CourseHeader::ActDownload) {
        openPicker();
        return;
    }

    // The reply belongs to this course, even if the page shows another by then.
    const auto onReply =
        platform::guard(this, [this, updatetype = m_course.updatetype](int code, const QString& count,
                                                                       const QString& itemId, bool state) {
            // The reply names the id before the state and updatetype takes them the other way
            // round, so the last two arguments change places.
            updatetype(code, count, state, itemId);
            m_header->update();
        });
    const QString id = event.field("id").toString();
    const char* kind =
        m_style.medium == Medium::Video ? CSKStatistics::TYPE_VIDEO : CSKStatistics::TYPE_SOUND;
    if (act == CourseHeader::ActFavourite)
        shell::CGlobalData::g_skstatistics->favsend(m_course.typeID, kind, id, onReply);
    else if (act == CourseHeader::ActLike)
        shell::CGlobalData::g_skstatistics->likesend(kind, id, onReply);
}

void CoursePage::openPicker() {
    openListPicker(m_course);
}

// The handler is tied to m_course and not to the offered list, so a page can offer fewer episodes
// and the chosen ids are still looked up in the whole course.
void CoursePage::openListPicker(const Course& offered) {
    CSelectTmDlg::showDLG(*getlayerview(), offered, pickerHandler());
}

// Copies the course when the picker opens, so the result applies to it even if setCourse() has
// replaced it meanwhile.
std::function<void(const QVariant&)> CoursePage::pickerHandler() {
    return platform::guard(
        this, [this, course = m_course](const QVariant& result) { onPickerClosed(course, result); });
}

void CoursePage::onPickerClosed(const Course& course, const QVariant& result) {
    // The download button has toggled its own look.
    m_header->dataupdate();
    // An invalid result queues nothing and leaves the user on this page. A valid but empty list
    // queues nothing either, yet still bubbles "mydl".
    if (!result.isValid())
        return;
    for (const QString& id : result.toStringList())
        course.queueDownload(id);
    bubble("mydl",
           m_style.medium == Medium::Sound ? QVariantMap{{"index", AudioDownloadsTab}} : QVariantMap{});
}

} // namespace coursepages
