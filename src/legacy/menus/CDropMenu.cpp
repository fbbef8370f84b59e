/*
 * Slides a short list of entries down from behind a mask and reports the chosen one by its index.
 * The slider's position is the only record of whether the menu is out, and hitTest() and
 * doExtension() depend on it. The order in which the constructor adds the entries fixes their
 * indices, and the link's entry must be the first.
 */
#include "legacy/menus/CDropMenu.h"

#include "baselib/tween/CTweenUtil.h"
#include "legacy/menus/CDropLable.h"
#include "toolkit/events/MyEventTypes.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace legacy {

using baselib::CTweenUtil;
using toolkit::MyEventTypes::ITEM_SELECTED;

namespace {

constexpr double Extended = 0;
// Far enough to hide everything: two entries end at 21 + 73 + 74 = 168, which is then above the
// mask's top edge.
constexpr double Retracted = -260;
constexpr int SlideTime = 200;
constexpr double ArrowHeight = 21;
constexpr double Pitch = 73;

} // namespace

CDropMenu::CDropMenu() {
    showPicture(m_slider->add<toolkit::MyImageEx>(), "14kuang03", {168, 0, 30, ArrowHeight});
    addEntry("直达链接", "2icon02", "14kuang01");
    addEntry("分享", "2icon01", "14kuang02");
    m_slider->setY(Retracted);
    setMask(platform::Mask::rectangle({0, 0, FullWidth / 2, 300}));
    addEventListener(platform::TouchEvent::Type, this, &CDropMenu::onTouch);
    draw();
}

void CDropMenu::addEntry(const QString& caption, const QString& icon, const QString& background) {
    const auto row = m_slider->add<platform::Container>();
    showFrame(row->add<toolkit::MyImageEx>(), background, {0, 0, 230, 74});
    m_entries.push_back({row, row->add<CDropLable>(caption, icon)});
}

void CDropMenu::cleardata() {
    for (QString* field : {&link, &sharecontent, &cloumid, &id, &url, &sharetitle})
        field->clear();
}

void CDropMenu::setnindex(int index) {
    m_nindex = index;
    dispatchEventWith(ITEM_SELECTED, true, index);
}

void CDropMenu::setmode(bool alternative) {
    m_entries.front().label->setPic(alternative ? "14icon02" : "2icon02");
}

void CDropMenu::draw() {
    int slot = 0;
    for (const Entry& entry : m_entries) {
        // Hidden entries take no slot. Without a link the second entry moves up from 94 to 21.
        if (entry.row->visible())
            toolkit::CPosUtil::setPos(entry.row, 0, ArrowHeight + Pitch * slot++);
    }
}

bool CDropMenu::isExtended() const {
    // False during a slide, so the menu counts as out only once it has arrived.
    return m_slider->y() == Extended;
}

void CDropMenu::doExtension() {
    // Entries are shown or hidden only while the menu is not fully out, so they do not jump under
    // the user's finger.
    if (!isExtended()) {
        m_entries.front().row->setVisible(!link.isEmpty());
        draw();
    }
    slide(Retracted, Extended);
}

void CDropMenu::doretract() {
    slide(Extended, Retracted);
}

void CDropMenu::slide(double from, double to) {
    CTweenUtil::removeTween(m_slider.get(), false);
    if (m_slider->y() == to)
        return;
    // A slide interrupted midway starts over from the far end, not from where it stood.
    m_slider->setY(from);
    CTweenUtil::to(m_slider.get(), SlideTime, {{"y", to}});
}

platform::DisplayObject* CDropMenu::hitTest(const QPointF& point) {
    DisplayObject* hit = Container::hitTest(point);
    // Claims points that hit nothing else, so that a tap outside the entries also reaches
    // onTouch() and closes the menu.
    return !hit && visible() && touchable() && isExtended() ? this : hit;
}

void CDropMenu::onTouch(platform::TouchEvent& event) {
    if (!toolkit::isTap(event, this))
        return;
    // Scheduled before the choice is examined, so that both ways out retract the menu.
    CTweenUtil::callLater(this, &CDropMenu::doretract);
    for (int i = 0; i < std::ssize(m_entries); ++i) {
        // Only the caption selects an entry; a tap on its icon or background counts as one beside
        // it.
        if (event.getTouch(m_entries[i].label->lbname.get())) {
            setnindex(i);
            return;
        }
    }
    dispatchEventWith(ITEM_SELECTED, true);
}

} // namespace legacy
