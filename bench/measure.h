// Clock and memory readings shared by the bench programs. Header-only so the
// start-up probes carry nothing the toolkit's floor would not.
#ifndef BENCH_MEASURE_H
#define BENCH_MEASURE_H

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// CLOCK_MONOTONIC is shared by all processes, so a child can subtract the
// instant its parent took just before fork().
inline long long NowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Time this thread spent on a CPU: set against wall time it tells work
// from waiting (on the X server, on the disk).
inline long long ThreadCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// One "Name:   123 kB" field of /proc/self/status, in kB; -1 if absent.
inline long StatusKb(const char* field)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            kb = std::strtol(line + n + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

// The instant the driver launched this process, or 0 when started by hand.
inline long long LaunchNs()
{
    const char* s = std::getenv("BENCH_LAUNCH_NS");
    return s ? std::atoll(s) : 0;
}

}  // namespace bench

#endif  // BENCH_MEASURE_H
