/*
 * Holds two icons in the same place and shows one of them according to the selected state, which
 * also colours the caption. Touches arrive in onTouch, which handles the pressed look and passes a
 * finished tap to onClick; that toggles the state where allowed and tells the owner. Since onClick
 * is virtual, a subclass can put something in between and call the base version later. The owner's
 * answer comes back through setdata.
 */
#include "coursepages/buttons/CITButton.h"

#include "model/constants/CFMacro.h"
#include "model/user/CUserInfo.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CGlobalData.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"
#include "toolkit/scrolling/Taps.h"

namespace coursepages {

using toolkit::CPosUtil;

namespace {

constexpr double CaptionWidth = 93;
constexpr double CaptionHeight = 32;
constexpr double CaptionTouchMargin = 40;
constexpr quint32 Grey = 0xAAAAAA;
constexpr quint32 Accent = 0xFE817F;

} // namespace

CITButton::CITButton(QString upPicture, QString downPicture, QString caption, double w, double h)
    : m_upPicture(std::move(upPicture)), m_downPicture(std::move(downPicture)), m_caption(std::move(caption)),
      m_iconSize(w, h), m_touchArea(add<platform::Quad>(CaptionWidth, CaptionHeight)),
      m_upIcon(add<toolkit::MyImageEx>(nullptr)), m_downIcon(add<toolkit::MyImageEx>(nullptr)),
      m_label(add<toolkit::MyLabelEx>(CaptionWidth, CaptionHeight)) {
    m_touchArea->setAlpha(0);
    addEventListener(platform::TouchEvent::Type, this, &CITButton::onTouch);
    // create() loads both pictures and greys the caption; setSelect then hides one of the icons,
    // which would otherwise lie on top of each other.
    create();
    setSelect(false);
}

void CITButton::setSelect(bool select) {
    m_select = select;
    m_upIcon->setVisible(!select);
    m_downIcon->setVisible(select);
    m_label->setColor(select ? Accent : Grey);
}

void CITButton::setdata(bool bselect, const QString& value) {
    setSelect(bselect);
    m_label->setText(value);
}

void CITButton::create() {
    m_upIcon->setTexture(shell::CQApp::texture(m_upPicture));
    m_downIcon->setTexture(shell::CQApp::texture(m_downPicture));
    m_label->setText(m_caption);
    m_label->setFormat(model::CFMacro::TEXTFORMAT_18());
    // Grey even while the button is selected, which is why setdata has to follow to restore the
    // accent colour.
    m_label->setColor(Grey);
    m_label->setHorizontalAlign(platform::Align::Start);
    m_label->setHitAreaExtra(CaptionTouchMargin);

    // A button without a caption must not take the taps beside it.
    m_label->setTouchable(!m_caption.isEmpty());
    draw();
}

void CITButton::clean() {
    m_upIcon->clean();
    m_downIcon->clean();
    m_label->clean();
}

void CITButton::draw() {
    CPosUtil::setPos(m_touchArea, 3, 0, CaptionWidth, CaptionHeight);
    CPosUtil::setPos(m_upIcon, 3, 0, m_iconSize.width(), m_iconSize.height());
    CPosUtil::setPos(m_downIcon, 3, 0, m_iconSize.width(), m_iconSize.height());
    CPosUtil::setPos(m_label, 37, -6, CaptionWidth, CaptionHeight);
}

void CITButton::onClick() {
    // Checked again although onTouch has done so: CExITButton calls this only after its animation,
    // and a drag may have begun by then.
    if (toolkit::isInsideDrag(this))
        return;
    // For a tourist the look stays as it is, but the event below still goes out, so the owner can
    // respond to the tap.
    if (shell::CGlobalData::g_userinfo->user_type != model::CUserInfo::USERTYPE_TOURIST)
        setSelect(!m_select);
    // Sent after the toggle, so a listener that reads select() sees the new state.
    bubble("saux_selectedChanged");
}

void CITButton::onTouch(platform::TouchEvent& event) {
    const bool dragging = toolkit::isInsideDrag(this);
    if (const auto* end = event.getTouch(this, platform::TouchPhase::Ended)) {
        // Released before the drag and cancel checks; a touch that turned into a drag would
        // otherwise leave the button shrunken.
        setPressed(false);
        if (!dragging && !end->cancelled)
            onClick();
    } else if (!dragging && event.getTouch(this, platform::TouchPhase::Began)) {
        setPressed(true);
    }
}

// Pivot and scale change together and must be restored together, or the button would stay shifted
// after the release.
void CITButton::setPressed(bool pressed) {
    setPivotX(pressed ? -5 : 0);
    setPivotY(pressed ? -5 : 0);
    setScale(pressed ? 0.9 : 1);
}

} // namespace coursepages
