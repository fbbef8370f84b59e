#pragma once

// A control that is told which navigator shows it.

#include "platform/kit/Control.h"

namespace platform {

class Navigator;

class Screen : public Control {
public:
    // Null while no navigator shows the screen.
    Navigator* owner() const { return m_owner; }
    virtual void setOwner(Navigator* owner) { m_owner = owner; }

private:
    Navigator* m_owner = nullptr;
};

} // namespace platform
