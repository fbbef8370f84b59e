#pragma once

// The contracts of the component layer. It stands on the one display tree, whose classes serve as its
// display interfaces.

#include "platform/display/Container.h"

namespace baselib {

using IDisplayObject = platform::DisplayObject;
using IDisplayObjectContainer = platform::Container;

class IData {
public:
    virtual ~IData() = default;
    virtual QVariant data() const = 0;
    virtual void setData(const QVariant& data) = 0;
};

class ICursorManagerClient {
public:
    virtual ~ICursorManagerClient() = default;
    virtual QVariant cursor() const = 0;
};

class IToolTipManagerClient {
public:
    virtual ~IToolTipManagerClient() = default;
    virtual QVariant toolTip() const = 0;
    virtual QVariant toolTipObj() const = 0;
};

// A component whose position, size and display list are validated later, once for many changes.
class IGBase : public IData, public ICursorManagerClient, public IToolTipManagerClient {
public:
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool paused() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual bool enabledTick() const = 0;
    virtual void setEnabledTick(bool enabled) = 0;

    virtual QPointF position() const = 0;
    virtual QPointF oldPosition() const = 0;
    virtual void setPosition(const QPointF& p, bool noEvent = false) = 0;

    virtual void invalidatePosition() = 0;
    virtual void invalidateSize() = 0;
    virtual void invalidateDisplayList() = 0;
    virtual void vaildPosition(bool noEvent = false) = 0;
    virtual void vaildSize(bool noEvent = false) = 0;
    virtual void vaildDisplayList(bool noEvent = false) = 0;

    virtual void soundEnable(bool nv = true) = 0;
    virtual void destory() = 0;
};

} // namespace baselib
