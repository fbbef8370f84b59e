#pragma once

// Readings of this process, as the kernel counts them.

#include "platform/core/Object.h"

#include <vector>

namespace benchmarks {

// Milliseconds that all threads together have computed.
double processorTime();

// The proportional set size in bytes, with that of every descendant, such as the browser engine's processes.
double proportionalMemory();

// The same without mapped files: what the processes have allocated, their shared memory in proportion. A
// file's share falls whenever another program on the machine maps the same library, so only this compares
// over time.
double allocatedMemory();

// That of this process alone, the application without the browser engine's processes.
double ownAllocatedMemory();

// The most bytes that have been resident since resetPeakMemory().
double peakMemory();
void resetPeakMemory();

// While it lives, notes the processor time from each frame event to the next, if that frame was painted. That
// takes in everything: input, timers, replies, decoding, validation and drawing.
class FrameMeter : public platform::Object {
public:
    explicit FrameMeter(std::vector<double>& work);

private:
    void onFrame();

    std::vector<double>& m_work;
    double m_time;
    int m_painted;
};

} // namespace benchmarks
