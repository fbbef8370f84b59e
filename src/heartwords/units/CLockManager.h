#pragma once

// Keeps the touch units of one kind to one touch sequence at a time.

namespace heartwords {

class ITouchUnit;

class CLockManager {
public:
    // True while the lock is held.
    bool checkBegin() const { return currentsheet != nullptr; }
    void setBegin(const ITouchUnit* unit) { currentsheet = unit; }

    bool checkMove(const ITouchUnit* unit) const { return checkBegin() && currentsheet == unit; }
    bool checkEnd(const ITouchUnit* unit) const { return checkMove(unit); }

    void setend(const ITouchUnit* unit) {
        if (checkEnd(unit))
            currentsheet = nullptr;
    }

private:
    const ITouchUnit* currentsheet = nullptr;
};

} // namespace heartwords
