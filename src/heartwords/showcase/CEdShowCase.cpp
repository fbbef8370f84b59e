/*
 * Turns the card canvas into an editor in which the sentence, drawn through the label as a
 * picture, and the sticker become touch units with a placement of their own. New parts arrive
 * through showSentence() and showSticker(), which place the unit and, for the first part after
 * create(), hand it the element's rotation and scale. A touch passes hitTest(), which notes what
 * it hit and whether a unit was already selected, and onTouch() uses both notes to decide whether
 * to deselect. The upload reads the placement back from the units.
 */
#include "heartwords/showcase/CEdShowCase.h"

#include "baselib/values/NumberText.h"
#include "baselib/values/Numbers.h"
#include "heartwords/units/CFontUtil.h"
#include "heartwords/units/CTXTouchUnit.h"
#include "heartwords/units/CTouchUnit.h"
#include "toolkit/controls/MyLabelEx.h"

namespace heartwords {

using baselib::toInt;
using platform::TouchPhase;

namespace {

constexpr QPoint FirstStickerCorner{400, 100};
constexpr int RecolorDelay = 100;
constexpr int LongestTap = 200;

void takeRotationAndScale(TouchUnit& unit, const XyElement& element) {
    unit.setRotation(element.rotation);
    unit.setScale(element.scale);
}

void addPlacement(UploadParameters& parameters, const QString& flag, const QString& prefix,
                  const TouchUnit& unit) {
    using baselib::numberText;
    // With the prefix "tx_" the names are tx_x, tx_y, tx_rotation and tx_scale. The scale sent is
    // the horizontal one alone.
    parameters.insert(parameters.end(), {{flag, "true"},
                                         {prefix + "x", numberText(unit.x())},
                                         {prefix + "y", numberText(unit.y())},
                                         {prefix + "rotation", numberText(unit.rotation())},
                                         {prefix + "scale", numberText(unit.scaleX())}});
}

} // namespace

void CEdShowCase::init() {
    CShowBase::init();

    // Here the label only serves to make the sentence's picture.
    removeChild(m_text);
    m_txtunit = add<CTXTouchUnit>();
    m_spunit = add<CTouchUnit>(m_sprite);
    addEventListener(platform::TouchEvent::Type, this, &CEdShowCase::onTouch);
}

void CEdShowCase::create() {
    // Set before the base call, which shows the stored sentence at once and uses up its flag.
    m_strtextvalnewflag = m_spvalnewflag = true;
    CShowBase::create();
}

void CEdShowCase::clean() {
    CShowBase::clean();
    m_recoloring.stop();
    deselect(nullptr);
    m_txtunit->clean();
    m_spunit->clean();
}

void CEdShowCase::restart(quint32 color) {
    clean();
    // clean() leaves the card as it is, so without this line create() would show the old sentence
    // and background again.
    m_card = {};
    m_spunit->setpoint(NoPlace, NoPlace);
    m_spunit->setPosition(0, 0);
    m_fontcolor = color;
    create();
}

void CEdShowCase::showSentence() {
    CShowBase::showSentence();
    const XyElement& sentence = *m_card.txt;
    // An empty sentence stops here, so the unit keeps its place and the flag waits for the first
    // sentence with text.
    if (sentence.text.isEmpty())
        return;
    renderSentence();
    // A sentence without a place is centred only while the unit still stands at 0, 0. A unit that
    // has been moved stays put when its text changes.
    if (sentence.hasPlace())
        m_txtunit->setPosition(sentence.x, sentence.y);
    else if (m_txtunit->x() == 0 && m_txtunit->y() == 0)
        centreSentence();
    if (std::exchange(m_strtextvalnewflag, false))
        takeRotationAndScale(*m_txtunit, sentence);
}

void CEdShowCase::renderSentence() {
    m_txtunit->updatetext(*m_text, CFontUtil::measure(m_text->text(), m_text->format()));
}

void CEdShowCase::centreSentence() {
    const QRectF picture = m_txtunit->getrect();
    // The height is centred in CardWidth too, because the centre is that of the square even on a
    // tall card. A picture of 825 by 225 gets its corner at 150, 450.
    m_txtunit->setpoint(toInt((CardWidth - picture.width()) / 2), toInt((CardWidth - picture.height()) / 2));
}

void CEdShowCase::showSticker() {
    CShowBase::showSticker();
    const XyElement& sticker = *m_card.sp;
    const bool first = std::exchange(m_spvalnewflag, false);
    // A saved sticker gives its centre, the others a corner. The first unsaved one goes to the
    // fixed corner whatever its own place, and a later one without a place is not moved here.
    if (sticker.savedPlace)
        m_spunit->setPosition(sticker.x, sticker.y);
    else if (first)
        m_spunit->setpoint(FirstStickerCorner.x(), FirstStickerCorner.y());
    else if (sticker.hasPlace())
        m_spunit->setpoint(toInt(sticker.x), toInt(sticker.y));
    if (first)
        takeRotationAndScale(*m_spunit, sticker);
}

void CEdShowCase::modifycolor(quint32 color) {
    if (std::exchange(m_fontcolor, color) == color)
        return;
    colorLabel(color);
    // The label has its colour at once, but the unit's picture of it is redrawn only after the
    // delay. clean() stops this timer, so a canvas that was emptied meanwhile is not drawn again.
    m_recoloring.start(RecolorDelay, [this] {
        renderSentence();
        centreSentence();
    });
}

platform::DisplayObject* CEdShowCase::hitTest(const QPointF& point) {
    _currenthittagert = platform::sharedFrom(CShowBase::hitTest(point));
    // Noted before the touch is handed on, because a unit sets currentDO when the touch begins on
    // it. Otherwise the tap that selects a unit could deselect it as well.
    bCDOcheckflag = currentDO != nullptr;
    return currentDO ? currentDO : _currenthittagert.get();
}

void CEdShowCase::onTouch(platform::TouchEvent& event) {
    if (!bCDOcheckflag)
        return;
    if (event.getTouch(this, TouchPhase::Began))
        m_stopwatch.start();
    const platform::Touch* ended = event.getTouch(this, TouchPhase::Ended);
    if (!ended || ended->cancelled || !currentDO || !currentDO->checkhittest(currentHitTarget()))
        return;
    if (m_stopwatch.finish("touch") < LongestTap)
        deselect(currentHitTarget());
}

void CEdShowCase::deselect(const DisplayObject* tapped) {
    // The selection is cleared before the unit closes its frame. With nothing selected the call
    // does nothing, so clean() and beforedosave() need no check.
    if (TouchUnit* unit = std::exchange(currentDO, nullptr))
        unit->closeframe(tapped);
}

UploadParameters CEdShowCase::uploadParameters() const {
    UploadParameters parameters = CShowBase::uploadParameters();
    addPlacement(parameters, "text", "tx_", *m_txtunit);
    addPlacement(parameters, "sp", "sp_", *m_spunit);
    return parameters;
}

} // namespace heartwords
