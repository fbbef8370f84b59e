/*
 * Reads memory figures from /proc and processor time from the C library, and meters the work
 * between frames. The memory readings add up fields of smaps_rollup, for this process alone or
 * recursively for its descendants, and a sum of zero throws because it means that the kernel gave
 * no figures.
 */
#include "benchmarks/probe/Gauges.h"

#include "platform/clock/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Window.h"

#include <QDir>

#include <ctime>
#include <stdexcept>

namespace benchmarks {
namespace {

QByteArray read(const QString& path) {
    return platform::files::read(path).value_or(QByteArray());
}

// From a line such as "Pss:  1024 kB". A process that has just ended has none.
double bytesOf(const QString& path, const QByteArray& field) {
    // "Pss:  1024 kB" becomes "Pss:", "1024" and "kB", which gives 1048576 bytes. The colon in the
    // field keeps "Pss:" from matching "Pss_Anon:".
    for (const QByteArray& line : read(path).split('\n')) {
        if (line.startsWith(field))
            return line.simplified().split(' ').value(1).toDouble() * 1024;
    }
    return 0;
}

double rollupBytesOf(const QString& process, const QByteArrayList& fields) {
    double bytes = 0;
    for (const QByteArray& field : fields)
        bytes += bytesOf("/proc/" + process + "/smaps_rollup", field);
    return bytes;
}

double treeBytesOf(const QString& process, const QByteArrayList& fields) {
    double bytes = rollupBytesOf(process, fields);
    for (const QString& other : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        // The tab and the line ends enclose the whole number, so that process 12 does not claim
        // the children of 123.
        if (read("/proc/" + other + "/status").contains("\nPPid:\t" + process.toLatin1() + '\n'))
            bytes += treeBytesOf(other, fields);
    }
    return bytes;
}

// The number itself, since the children's PPid lines are compared with it.
QString self() {
    return QDir(QFile::symLinkTarget("/proc/self")).dirName();
}

double required(double bytes) {
    if (bytes == 0)
        throw std::runtime_error("the kernel reports no proportional set size");
    return bytes;
}

const QByteArrayList Allocated{"Pss_Anon:", "Pss_Shmem:"};

} // namespace

double processorTime() {
    return std::clock() * 1000.0 / CLOCKS_PER_SEC;
}

double proportionalMemory() {
    return required(treeBytesOf(self(), {"Pss:"}));
}

double allocatedMemory() {
    return required(treeBytesOf(self(), Allocated));
}

double ownAllocatedMemory() {
    return required(rollupBytesOf(self(), Allocated));
}

double peakMemory() {
    return bytesOf("/proc/self/status", "VmHWM:");
}

// The peak restarts from what is resident now, not from zero, so a growth is measured against
// peakMemory() read just after this.
void resetPeakMemory() {
    if (!platform::files::append("/proc/self/clear_refs", "5"))
        throw std::runtime_error("the kernel does not reset the peak memory");
}

// Keeps a reference to the list, which must outlive the meter.
FrameMeter::FrameMeter(std::vector<double>& work)
    : m_work(work), m_time(processorTime()), m_painted(platform::Window::current().framesPainted()) {
    platform::Clock::frames().addEventListener(platform::Event::EnterFrame, this, &FrameMeter::onFrame);
}

void FrameMeter::onFrame() {
    // The time moves on even when nothing was painted, so that such an interval is dropped and not
    // added to the next frame. With readings of 100, 108, 109 and 121 and no paint in the middle
    // interval, 8 and 12 are noted.
    const double before = std::exchange(m_time, processorTime());
    const int painted = platform::Window::current().framesPainted();
    if (std::exchange(m_painted, painted) != painted)
        m_work.push_back(m_time - before);
}

} // namespace benchmarks
