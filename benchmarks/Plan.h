#pragma once

// What the report prepares on the stand-in and the probe relies on, and the arithmetic that both use.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace benchmarks {

// Signed in to the demo account.
inline constexpr char DeviceId[] = "0A1B2C3D-1111-4222-8333-444455556666";

inline constexpr char LongAlbum[] = "401";
inline constexpr char ShortAlbum[] = "402";
inline constexpr int LongAlbumEpisodes = 1000;
inline constexpr int ShortAlbumEpisodes = 20;

inline constexpr char LargeFile[] = "/large.mp3";
inline constexpr long long LargeFileBytes = 500'000'000;

// Every address in the heavy user's save file lies below this folder, where the stand-in has nothing.
inline constexpr char HeavyFolder[] = "/heavy/";

inline constexpr double Megabyte = 1e6;

// Milliseconds on a clock that all processes share.
inline double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// By nearest rank.
inline double percentile(std::vector<double> samples, double percent) {
    if (samples.empty())
        throw std::runtime_error("nothing was measured");
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(std::ceil(samples.size() * percent / 100)) - 1];
}

inline double median(const std::vector<double>& samples) {
    return percentile(samples, 50);
}

} // namespace benchmarks
