#pragma once

// A stopwatch in milliseconds that reports to the debug trace. It runs from its construction.

#include <QString>

namespace baselib {

class CCountTime {
public:
    CCountTime() { start(); }

    void start();

    // The time since the start; `ob` says in the trace what was measured.
    qint64 finish(const QString& ob = {}) const;

private:
    qint64 m_start = 0;
};

} // namespace baselib
