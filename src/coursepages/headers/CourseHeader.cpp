/*
 * Builds the card's parts once in the constructor and fills them through update(), which works
 * only while the header is created and so runs again from onCreate(). The header registers as a
 * view of its episode, so it has to leave the old episode before it takes a new one. How far the
 * description has grown is kept in m_offset; draw() derives the lower half of the card from it,
 * and the page hears it through m_updatepos. Taps on favourite and download go out as events, and
 * the page later calls update() or dataupdate() to show the outcome.
 */
#include "coursepages/headers/CourseHeader.h"

#include "baselib/display/Tools.h"
#include "baselib/text/CStrUtil.h"
#include "baselib/tween/CTweenUtil.h"
#include "coursepages/buttons/CExpandBtn.h"
#include "coursepages/buttons/CITButton.h"
#include "coursepages/pages/CoursePage.h"
#include "dialogs/sharing/CShareDlg.h"
#include "dialogs/sharing/ItemShare.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "model/items/CCBaseData.h"
#include "model/user/CUserInfo.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "shell/hubs/CQGlobal.h"
#include "toolkit/controls/MyButtonEx.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursepages {

using baselib::CStrUtil;
using baselib::CTweenUtil;
using model::CFMacro;
using shell::CQApp;
using shell::CQGlobal;
using toolkit::CPosUtil;
using toolkit::MyButtonEx;
using toolkit::MyImageEx;
using toolkit::MyLabelEx;
namespace events = toolkit::MyEventTypes;

namespace {

// In base units.
constexpr int Width = 640;
constexpr int CoverHeight = 399;
constexpr int Margin = 24;
constexpr int TextWidth = Width - 2 * Margin;
constexpr int ButtonRowTop = 535;
constexpr int ButtonRowHeight = 42;
constexpr int GrowthPerLine = 21;

constexpr int CharactersPerLine = 24;
constexpr int CollapsedLines = 2;
constexpr int CollapsedCharacters = 40;
constexpr int ExpandedCharacters = 200;
constexpr int CollapseTime = 100;
constexpr int ExpandTime = 300;

// One line that shrinks to fit.
std::shared_ptr<MyLabelEx> addHeading(platform::Container& parent, platform::TextFormat format) {
    format.color = 0x595757;
    format.bold = true;
    format.horizontalAlign = platform::Align::Start;
    auto label = parent.add<MyLabelEx>(0, 0, "", format);
    label->setAutoScale(true);
    label->setTouchable(false);
    return label;
}

} // namespace

CourseHeader::CourseHeader(const char* cacheKind) : m_cacheKind(cacheKind), m_card(add<Container>()) {
    m_background = m_card->add<platform::Quad>(1, 1);
    m_pic = m_card->add<media::CLDImage>(Width, CoverHeight, 0xFFFFFF, true);
    m_mask = m_card->add<MyImageEx>();
    m_imgplay = m_card->add<MyImageEx>();
    m_imgplay->addEventListener(platform::TouchEvent::Type, this, &CourseHeader::onPlayTouch);
    m_title = addHeading(*m_card, CFMacro::TEXTFORMAT_26());
    m_content = m_card->add<MyLabelEx>(0, 0, "", CFMacro::TEXTFORMAT_21_3());
    m_content->setColor(0x8A8888);
    m_content->setVerticalAlign(platform::Align::Start);
    makeButtonRow();
    m_btnmore = m_card->add<CExpandBtn>("more01", "more02");
    m_btnmore->addEventListener(events::UI_CLICK, this, &CourseHeader::onComplete);
    // The back button belongs to the header itself and not to the card, so it stays when update()
    // hides the card for want of an episode.
    m_btnback = add<MyButtonEx>();
    m_btnback->addEventListener(MyButtonEx::Triggered, this, &CourseHeader::onBack);
}

void CourseHeader::makeButtonRow() {
    // Counters, share button and course name share one container, so that a single tween of its y
    // moves them together. Its backing starts at -42 / 4 = -10 and is 42 + 10 = 52 high, so it
    // ends level with the row at 42.
    m_buttonRow = m_card->add<Container>();
    // The row carries the card's lower edge with it when it slides.
    CPosUtil::setPos(m_buttonRow->add<platform::Quad>(1, 1), 0, -ButtonRowHeight / 4, Width,
                     ButtonRowHeight + ButtonRowHeight / 4);
    m_good = m_buttonRow->add<CITButton>("1iconkuang1", "1iconkuang1", "0", 28, 18);
    m_good->setTouchable(false);
    m_fav = m_buttonRow->add<CITButton>("playicon03", "playicon03a", "0", 28, 18);
    m_fav->addEventListener(events::SELECTED_CHANGED, this, &CourseHeader::onFavourite);
    m_download = m_buttonRow->add<CITButton>("playicon04", "playicon04a", "0", 17, 19);
    m_download->addEventListener(events::SELECTED_CHANGED, this, &CourseHeader::onDownload);
    m_share = m_buttonRow->add<MyButtonEx>();
    m_share->addEventListener(MyButtonEx::Triggered, this, &CourseHeader::onShare);
    CPosUtil::setPos(m_buttonRow->add<platform::Quad>(1, 1, 0xFF5876), Margin, 64, 6, 24);
    m_lbname = addHeading(*m_buttonRow, CFMacro::TEXTFORMAT_24());

    CPosUtil::setPos(m_good, Margin - 3, 4);
    CPosUtil::setPos(m_fav, 176, 4);
    CPosUtil::setPos(m_download, 336, 4);
    CPosUtil::setPos(m_lbname, Margin + 16, 57, 500, 37);
}

void CourseHeader::set_data(model::ItemPtr episode, int count, const QString& courseTitle,
                            const QString& columnId, const QString& typeId) {
    // Has to come before the assignment below: once m_data is replaced, the old episode can no
    // longer be reached and would keep this header among its views.
    if (m_data)
        m_data->removeview(this);
    m_data = std::move(episode);
    m_cloumid = columnId;
    m_typeid = typeId;
    m_lbname->setText(courseTitle + "（" + QString::number(count) + "）");
    update();
}

void CourseHeader::sharevisible(bool visible) {
    m_share->setVisible(visible);
}

void CourseHeader::onCreate() {
    m_btnback->setUpState(CQApp::texture("playicon11"));
    m_btnback->setHitAreaExtra(40);
    m_share->setUpState(CQApp::texture("playicon05"));
    m_share->setHitAreaExtra(30);
    m_mask->setTexture(CQApp::texture("bgblack01"));
    // Set before update(), because PaidHeader overrides update() and may put a lock in place of
    // this picture.
    showPlayImage("playicon01");
    for (const auto& counter : {m_good, m_fav, m_download})
        counter->create();
    update();
}

void CourseHeader::onClean() {
    // A slide still running would end in showDescription() and write text into a header that has
    // been cleaned.
    CTweenUtil::removeTween(m_buttonRow.get(), false);
    // Only the registration ends here. m_data itself is kept, so the next create shows the same
    // episode and registers again.
    if (m_data)
        m_data->removeview(this);
    m_pic->clean();
    m_mask->clean();
    m_imgplay->clean();
    m_title->clean();
    m_content->clean();
    m_btnmore->clean();
    for (const auto& counter : {m_good, m_fav, m_download})
        counter->clean();
    m_share->clean();
    m_btnback->clean();
}

void CourseHeader::update() {
    if (!bcreate())
        return;
    m_card->setVisible(m_data != nullptr);
    // The back button still needs its place, so draw() runs even without an episode. The page is
    // not told of any offset on this path.
    if (!m_data) {
        draw();
        return;
    }
    // The page also calls update() after a counter reply, and the cover of an unchanged episode is
    // then not loaded again.
    if (m_pic->url() != m_data->pic_big)
        m_pic->loadres(m_data->pic_big, media::CLoadFile::saveName(m_cacheKind));
    m_title->setText(m_data->title);
    m_btnmore->setSelect(false);
    m_btnmore->setVisible(lines() > CollapsedLines);
    // The slide has to be stopped before the description is collapsed, or its completion could
    // expand the text again afterwards.
    CTweenUtil::removeTween(m_buttonRow.get(), false);
    showDescription(false);
    // Registering here and not in set_data() means that it happens only while the header is built,
    // which matches the removal in onClean().
    m_data->pushview(this);
    dataupdate();
}

void CourseHeader::dataupdate() {
    if (!bcreate() || !m_data)
        return;
    m_good->setdata(false, m_data->pNum);
    m_fav->setdata(m_data->bis_fav, m_data->fNum);
    m_download->setdata(m_data->bis_download, m_data->dNum);
}

void CourseHeader::showPlayImage(const QString& textureName) {
    m_imgplay->setTexture(CQApp::texture(textureName));
    draw();
}

// Everything below the description moves with m_offset. With an offset of 63 the button row goes
// from 535 to 598, and the background ends at 535 + 42 + 63 = 640 instead of 577. The cover and
// its mask start at the very top, and only the back and play buttons are shifted down by
// SYSTEM_BAR.
void CourseHeader::draw() {
    const int top = CQGlobal::SYSTEM_BAR;
    // A picture stops a unit short of its view.
    CPosUtil::setPos(m_pic, 0, 0, Width + 2, CoverHeight);
    CPosUtil::setPos(m_background, 0, 0, Width, ButtonRowTop + ButtonRowHeight + m_offset);
    CPosUtil::setPos(m_mask, 0, 0, Width, 141);
    CPosUtil::setPos(m_btnback, Margin, 36 + top, 45, 45);
    CPosUtil::setPos(m_imgplay, (Width - 117) / 2, 136 + top, 117, 117);
    CPosUtil::setPos(m_title, Margin, 414, TextWidth, 35);
    CPosUtil::setPos(m_content, Margin, 458, TextWidth, 70 + m_offset);
    CPosUtil::setPos(m_btnmore, 544, 487 + m_offset);
    CPosUtil::setPos(m_buttonRow, 0, ButtonRowTop + m_offset);
    CPosUtil::setPos(m_share, 588, -1, 28, 28);
}

// Gives null while the header is not inside a course page, so callers have to test the result.
CoursePage* CourseHeader::page() {
    return baselib::Tools::getParentByPrototype<CoursePage>(this);
}

// Goes to the place the page has recorded in backrecode, or bubbles a plain "back" if there is no
// page or no record.
void CourseHeader::onBack() {
    const auto* screen = page();
    bubble(screen && !screen->backrecode.isEmpty() ? screen->backrecode : "back");
}

void CourseHeader::onPlayTouch(platform::TouchEvent& event) {
    if (m_data && toolkit::isTap(event, m_imgplay.get()))
        doplay();
}

// An estimate from the text's length, not a measurement. Lengths 0 to 23 give 1 line, 24 to 47
// give 2, and 48 gives 48 / 24 + 1 = 3, the first value for which update() shows the expand
// button.
int CourseHeader::lines() const {
    return CStrUtil::calculateLength(m_data->desc) / CharactersPerLine + 1;
}

void CourseHeader::onComplete() {
    if (!m_data)
        return;
    // m_offset still describes the state before the tap, since showDescription() changes it only
    // after the slide. An expanded offset cannot be 0 because lines() is at least 1; three lines
    // give 3 * 21 = 63.
    const bool expand = m_offset == 0;
    const int offset = expand ? lines() * GrowthPerLine : 0;
    // Stays off until showDescription() turns it on again. A second tap during the slide would
    // read the old m_offset and start the same slide once more.
    m_btnmore->setTouchable(false);
    // The episodes make room before the description grows, and follow after it has shrunk.
    if (expand) {
        // The background is stretched ahead of the slide, so that the row does not leave the card
        // on its way down. When collapsing, it keeps its full height until the final draw().
        CPosUtil::setPos(m_background, 0, 0, Width, ButtonRowTop + ButtonRowHeight + offset);
        if (m_updatepos)
            m_updatepos(offset);
    }
    // The tween sets y directly, so the base units have to be scaled here. With a scale of 2 and
    // an offset of 63 the target is (535 + 63) * 2 = 1196.
    CTweenUtil::to(m_buttonRow.get(), expand ? ExpandTime : CollapseTime,
                   {{"y", (ButtonRowTop + offset) * CPosUtil::mainscale}},
                   {.onComplete = platform::guard(this, [this, expand] { showDescription(expand); })});
}

// The one place that changes m_offset, so that text, layout and page stay in step. It also makes
// the expand button touchable again, which update() depends on when it has cut a slide short.
void CourseHeader::showDescription(bool expanded) {
    m_content->setText(
        CStrUtil::getEllipsisLast(m_data->desc, expanded ? ExpandedCharacters : CollapsedCharacters));
    m_offset = expanded ? lines() * GrowthPerLine : 0;
    m_btnmore->setTouchable(true);
    draw();
    if (m_updatepos)
        m_updatepos(m_offset);
}

// More than a test: for a tourist it also bubbles "register". Callers therefore ask only once they
// know that there is an episode.
bool CourseHeader::admitsUser() {
    if (shell::CGlobalData::g_userinfo->user_type != model::CUserInfo::USERTYPE_TOURIST)
        return true;
    bubble("register");
    return false;
}

// The event does not bubble, so the page listens on the header itself. m_data must not be null
// here.
void CourseHeader::announce(const char* act) {
    dispatchEventWith(events::STATUS_CHANGED, false, QVariantMap{{"id", m_data->id}, {"act", act}});
}

void CourseHeader::onFavourite() {
    if (!m_data || !admitsUser())
        return;
    // The flag is flipped before any reply, so the button answers at once; the count beside it
    // stays as it was until the reply is stored.
    m_data->bis_fav = !m_data->bis_fav;
    dataupdate();
    announce(ActFavourite);
}

// Leaves bis_download as it is, since the user has yet to choose in the picker.
void CourseHeader::onDownload() {
    if (m_data && admitsUser())
        announce(ActDownload);
}

void CourseHeader::onShare() {
    // The order matters to a guest: the user is checked before bfree, so a tourist is sent to
    // "register" even from an episode that is not free.
    if (!m_data || toolkit::isInsideDrag(this) || !admitsUser() || !m_data->bfree || !page())
        return;
    // Share data and episode are copied into the callback, so a choice made after the header has
    // moved on still counts for the episode that was offered.
    const dialogs::ItemShare share{m_data->shareurl, shareColumn(), m_typeid};
    dialogs::CShareDlg::showDLG(*page()->getlayerview(), [share, episode = m_data](const QVariant& choice) {
        share.send(*episode, choice.toString());
    });
}

} // namespace coursepages
