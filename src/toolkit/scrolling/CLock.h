#pragma once

// The gesture lock. Screens scroll vertically and hold lists that scroll horizontally; the first drag that
// passes its threshold takes the lock for its direction and owns the touch until the finger lifts.

namespace toolkit {

class CLock {
public:
    static CLock& instance() {
        static CLock lock;
        return lock;
    }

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
