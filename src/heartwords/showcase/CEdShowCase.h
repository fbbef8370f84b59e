#pragma once

// The editor's canvas. The sentence and the sticker are touch units. While one is selected, every touch on
// the canvas drives it, until a short tap beside its picture lets it go.

#include "baselib/core/CCountTime.h"
#include "heartwords/showcase/CShowBase.h"
#include "platform/clock/Timer.h"
#include "platform/display/Touch.h"

namespace heartwords {

class CTouchUnit;
class CTXTouchUnit;
class TouchUnit;

class CEdShowCase : public CShowBase {
public:
    void init() override;
    void create() override;
    void clean() override;

    // Forgets the card, so that the next one inherits nothing, and takes that one's text colour.
    void restart(quint32 color);

    // Every sentence is shown in this colour, whatever its own.
    quint32 textcolor() const override { return m_fontcolor; }

    // A moment later the sentence shows in the new colour, back at the centre of the square.
    void modifycolor(quint32 color);

    void beforedosave() override { deselect(nullptr); }
    platform::DisplayObject* hitTest(const QPointF& point) override;

    // What lay under the finger when the latest touch began, whichever unit the touch went to.
    const platform::DisplayObject* currentHitTarget() const { return _currenthittagert.get(); }

    // The selected unit. A unit sets this when a touch begins on it.
    TouchUnit* currentDO = nullptr;

private:
    void showSentence() override;
    void showSticker() override;
    void placeLabel(bool) override {}
    UploadParameters uploadParameters() const override;

    void renderSentence();
    void centreSentence();
    void onTouch(platform::TouchEvent& event);
    void deselect(const platform::DisplayObject* tapped);

    std::shared_ptr<CTXTouchUnit> m_txtunit;
    std::shared_ptr<CTouchUnit> m_spunit;
    quint32 m_fontcolor = DefaultTextColor;
    platform::Timer m_recoloring{this};

    // The first sentence and the first sticker after create() bring their own rotation and scale.
    bool m_strtextvalnewflag = false;
    bool m_spvalnewflag = false;

    // A unit was already selected when the touch began.
    bool bCDOcheckflag = false;
    platform::DisplayObjectPtr _currenthittagert;
    baselib::CCountTime m_stopwatch;
};

} // namespace heartwords
