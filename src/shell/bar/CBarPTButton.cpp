/*
 * Two icons of equal size lie on one another, and the selection decides which is visible and what
 * colour the caption has. New data goes through show(), shared by the constructor and update(),
 * and the look goes through setState(). The pulse borrows the normal icon, and setState() restores
 * the look when it ends. A tap changes nothing here but bubbles SelectedChanged.
 */
#include "shell/bar/CBarPTButton.h"

#include "baselib/tween/CTweenUtil.h"
#include "media/pictures/CLDImage.h"
#include "media/pictures/CLoadFile.h"
#include "model/constants/CFMacro.h"
#include "platform/display/Touch.h"
#include "shell/hubs/CQApp.h"
#include "toolkit/controls/MyImageEx.h"
#include "toolkit/controls/MyLabelEx.h"
#include "toolkit/placement/CPosUtil.h"

namespace shell {

using namespace platform;
using baselib::CTweenUtil;
using media::CLDImage;
using toolkit::CPosUtil;

namespace {

constexpr QSizeF IconSize{45, 45};
constexpr QSizeF LoneIconSize{103, 70};
constexpr quint32 PlaceholderColor = 0xFE817F;
constexpr quint32 NormalColor = 0x565656;
constexpr quint32 SelectedColor = 0xD51F2E;
constexpr int PulseTime = 700;

void loadIcon(CLDImage& icon, const QString& picture, const QString& fileKind) {
    // An address with "http" in it is loaded under a save name made from fileKind; any other text
    // is taken as a texture name.
    if (picture.contains("http"))
        icon.loadres(picture, media::CLoadFile::saveName(fileKind, ".png"));
    else
        icon.loadTexture(CQApp::texture(picture));
}

} // namespace

CBarPTButton::CBarPTButton(const model::CBarbtndata& entry) {
    const QSizeF iconSize = entry.name.isEmpty() ? LoneIconSize : IconSize;
    m_upicon = addIcon(iconSize);
    m_downicon = addIcon(iconSize);

    TextFormat format = model::CFMacro::TEXTFORMAT_17();
    format.horizontalAlign = Align::Start;
    m_name = add<toolkit::MyLabelEx>(0, 0, QString(), format);
    m_name->setAutoScale(true);
    m_name->setHitAreaExtra(60);
    m_name->setTouchable(true);
    // A name of up to two characters starts at 2, a longer one 8 units further left, at -6.
    CPosUtil::setPos(m_name, entry.name.size() <= 2 ? 2 : -6, 39, 60, 26);

    m_upicon->getImage()->setTouchable(true);
    m_upicon->getImage()->addEventListener(TouchEvent::Type, this, &CBarPTButton::onTouch);
    m_name->addEventListener(TouchEvent::Type, this, &CBarPTButton::onTouch);

    show(entry);
    // Needed although m_state is false already: neither icon has been hidden yet, and the caption
    // lacks its normal colour.
    setState(false);
}

std::shared_ptr<CLDImage> CBarPTButton::addIcon(const QSizeF& size) {
    auto icon = add<CLDImage>(size.width(), size.height(), PlaceholderColor);
    CPosUtil::setPos(icon, 0, -7, size.width(), size.height());
    return icon;
}

void CBarPTButton::update(const model::CBarbtndata& entry) {
    show(entry);
    m_upicon->getImage()->setHitAreaExtraTop(20);
}

void CBarPTButton::show(const model::CBarbtndata& entry) {
    data.clone(entry);
    loadIcon(*m_upicon, data.defpic, "bar");
    loadIcon(*m_downicon, data.selectpic, "bar1");
    m_name->setText(data.name);
}

void CBarPTButton::setState(bool selected) {
    m_state = selected;
    m_upicon->setVisible(!selected);
    // A pulse fades the normal icon to 0.5, which would otherwise remain when it is next shown.
    m_upicon->setAlpha(1);
    m_downicon->setVisible(selected);

    TextFormat format = m_name->format();
    format.color = selected ? SelectedColor : NormalColor;
    m_name->setFormat(format);
}

void CBarPTButton::create() {
    if (!m_state)
        return;
    // A pulse still under way is dropped, so that its end cannot cut the new one short.
    CTweenUtil::removeTween(m_upicon.get());
    m_downicon->setVisible(false);
    m_upicon->setVisible(true);
    m_upicon->setBlur(1, 1);
    m_upicon->setAlpha(0.9);
    CTweenUtil::to(m_upicon.get(), PulseTime, {{"alpha", 0.5}},
                   {.onComplete = guard(this, &CBarPTButton::endPulse)});
}

void CBarPTButton::endPulse() {
    m_upicon->setBlur(0, 0);
    // Applies the selection as it is now, so a setState() made during the pulse holds.
    setState(m_state);
}

void CBarPTButton::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Ended);
    if (touch && !touch->cancelled)
        bubble(SelectedChanged);
}

} // namespace shell
