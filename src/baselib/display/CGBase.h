#pragma once

// A component with deferred validation, a hook on the tick, a periodic refresh and a bitmap cache. Listeners
// can refuse its showing, hiding and removal. Its events are in ComponentEvents.h.

#include "baselib/core/CUniqueCall.h"
#include "baselib/display/GSprite.h"
#include "baselib/display/IGBase.h"
#include "platform/clock/Timer.h"

namespace platform {
class Image;
}

namespace baselib {

class CGBase : public GSprite, public IGBase {
public:
    CGBase();

    // The logical position; with delayUpatePosition the display follows only at validation.
    double x() const override { return m_position.x(); }
    double y() const override { return m_position.y(); }
    void setX(double x) override;
    void setY(double y) override;
    QPointF position() const override { return m_position; }
    QPointF oldPosition() const override { return m_oldPosition; }
    QPointF positionOffest() const { return m_position - m_oldPosition; }

    // This one and setSize validate at once; the setters of single values do so at the next tick.
    void setPosition(const QPointF& p, bool noEvent = false) override;
    using GSprite::setPosition;

    QSizeF size() const { return {width(), height()}; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height, bool noEvent = false);

    void invalidatePosition() override { m_positionCall.invalidate(); }
    void invalidateSize() override { m_sizeCall.invalidate(); }
    void invalidateDisplayList() override { m_displayListCall.invalidate(); }
    void vaildPosition(bool noEvent = false) override;
    void vaildSize(bool noEvent = false) override;
    void vaildDisplayList(bool noEvent = false) override;
    void vaildNow();

    // While ticking and not paused, the display list is validated at every tick.
    bool enabledTick() const override { return m_enabledTick; }
    void setEnabledTick(bool enabled) override;
    bool paused() const override { return m_paused; }
    void setPaused(bool paused) override;

    // Milliseconds between validations of the display list; 0 for none.
    int refreshInterval() const { return m_refreshInterval; }
    void setRefreshInterval(int milliseconds);

    // Shows a snapshot in place of the content.
    bool asBitmap() const { return m_asBitmap; }
    void setAsBitmap(bool asBitmap);
    void reRenderBitmap();

    void setVisible(bool visible) override;
    void destory() override;

    // These values are only stored.
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    QVariant data() const override { return m_data; }
    void setData(const QVariant& data) override { m_data = data; }
    QVariant cursor() const override { return m_cursor; }
    void setCursor(const QVariant& cursor) { m_cursor = cursor; }
    QVariant toolTip() const override { return m_toolTip; }
    void setToolTip(const QVariant& toolTip) { m_toolTip = toolTip; }
    QVariant toolTipObj() const override { return m_toolTipObj; }
    void setToolTipObj(const QVariant& object) { m_toolTipObj = object; }

    // Hooks for subclasses, like the protected ones.
    void soundEnable(bool = true) override {}
    virtual void OnExit() {}

    bool enabledDelayUpdate = true;
    bool delayUpatePosition = false;

    // Of the tick listener, when ticking resumes after a pause.
    int priority = 0;
    bool selected = false;
    QPointF destpos;

protected:
    void init() override { createChildren(); }
    virtual void createChildren() {}
    virtual void updatePosition() {}
    virtual void updateSize() {}
    virtual void updateDisplayList() {}
    virtual void onTick(CTickEvent& tick);

private:
    QPointF displayedPosition() const { return {GSprite::x(), GSprite::y()}; }
    void displayPosition();
    void coordinateChanged();
    void updateTickHook(int listenerPriority);
    bool announce(const char* type);
    void dropBitmap();

    QPointF m_position;
    QPointF m_oldPosition;
    CUniqueCall<> m_positionCall;
    CUniqueCall<> m_sizeCall;
    CUniqueCall<> m_displayListCall;
    platform::Timer m_refreshTimer{this};
    int m_refreshInterval = 0;
    std::shared_ptr<platform::Image> m_bitmap;
    bool m_asBitmap = false;
    bool m_enabledTick = false;
    bool m_paused = false;
    bool m_enabled = true;
    QVariant m_data;
    QVariant m_cursor;
    QVariant m_toolTip;
    QVariant m_toolTipObj;
};

} // namespace baselib
