#pragma once

// The gesture lock. Screens scroll vertically and hold lists that scroll horizontally; the first drag that
// passes its threshold takes the lock for its direction and owns the touch until the finger lifts.

#include "baselib/core/CSingleton.h"

namespace toolkit {

class CLock : public baselib::CSingleton {
public:
    CLock() : CSingleton(typeid(CLock), "comlib.qoz.util::CLock") {}
    static CLock& instance() { return getInstanceOrCreate<CLock>(); }

    // True while nobody owns the gesture.
    bool checkLock() const { return !m_bHorizontal && !m_bVertical; }
    bool checkHLock() const { return m_bHorizontal; }
    bool checkVLock() const { return m_bVertical; }

    void setLock(bool horizontal = false, bool vertical = false) {
        m_bHorizontal = horizontal;
        m_bVertical = vertical;
    }

    // False clears a flag, true leaves it as it is.
    void clearLock(bool h = true, bool v = true) { setLock(m_bHorizontal && h, m_bVertical && v); }

private:
    bool m_bHorizontal = false;
    bool m_bVertical = false;
};

} // namespace toolkit
