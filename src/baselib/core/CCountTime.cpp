/*
 * Measures elapsed milliseconds between two clock readings. Finishing leaves the start as it was,
 * so later calls give running totals.
 */
#include "baselib/core/CCountTime.h"

#include "platform/clock/Clock.h"
#include "platform/core/Trace.h"

namespace baselib {

void CCountTime::start() {
    m_start = platform::Clock::now();
}

qint64 CCountTime::finish(const QString& ob) const {
    const qint64 elapsed = platform::Clock::now() - m_start;
    platform::trace((ob + " 总共用时：" + QString::number(elapsed)).trimmed());
    return elapsed;
}

} // namespace baselib
