#pragma once

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

/// How both of the benchmark's programs measure, and tell bench.py.
namespace mirrowen::bench {

inline constexpr int windowWidth = 1280;
inline constexpr int windowHeight = 720;

inline double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Of all threads, since software GL draws on threads of its own.
inline double processCpu() {
    return milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

inline double threadCpu() {
    return milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// `field` is "VmRSS:" for the memory in use, or "VmHWM:" for its peak.
inline double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// The mark tells these lines from the game's console.
inline void report(const std::string& figure, double value, const std::string& where = "") {
    std::cout << "@ " << figure << ' ' << std::to_string(value) << ' ' << where << std::endl;
}

inline void reportFirstFrame() {
    report("firstFrameAt", milliseconds(CLOCK_MONOTONIC));
    report("launchCpu", processCpu());
}

}  // namespace mirrowen::bench
