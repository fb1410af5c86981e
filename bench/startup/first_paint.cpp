// Starts a program, measures the time from its start to its first painted
// window (see FirstPaintWatch.h for how that is seen), lets it settle, closes
// its window through WM_DELETE_WINDOW and waits for it to end. Prints
//   first_paint_ms=<ms> max_rss_kb=<kB> hwm_before_close_kb=<kB> cpu_ms=<ms>
// where max_rss_kb is the peak resident set of its whole life (what
// /usr/bin/time -f %M reports), hwm_before_close_kb its VmHWM just before the
// close and cpu_ms the processor time it used, user and system, in its whole
// life: less disturbed than the elapsed time by whatever else the machine runs.
// Exits non-zero when the program paints nothing in time, does not end when
// closed, or ends with a failure.
//
// Usage: first_paint [--settle MS] [--timeout MS] PROGRAM [ARGUMENT...]

#include "FirstPaintWatch.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = FirstPaintWatch::Clock;
using std::chrono::milliseconds;

// Whether the process has ended, leaving it to be reaped later.
bool hasExited(pid_t process)
{
    siginfo_t info {};
    return waitid(P_PID, static_cast<id_t>(process), &info, WEXITED | WNOHANG | WNOWAIT) == 0
        && info.si_pid == process;
}

bool waitForExit(pid_t process, milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    while (!hasExited(process)) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

long peakResidentKilobytes(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

pid_t start(char* const program[])
{
    const pid_t process = fork();
    if (process == 0) {
        execvp(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }
    return process;
}

int fail(pid_t process, const char* why)
{
    std::fprintf(stderr, "first_paint: %s\n", why);
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    milliseconds settle(500);
    milliseconds timeout(20000);
    int first = 1;
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        const milliseconds value(std::atol(argv[first + 1]));
        (std::strcmp(argv[first], "--settle") == 0 ? settle : timeout) = value;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: first_paint [--settle MS] [--timeout MS] PROGRAM [ARG...]\n");
        return 2;
    }
    FirstPaintWatch watch;
    if (*watch.failure() != '\0') {
        std::fprintf(stderr, "first_paint: %s\n", watch.failure());
        return 1;
    }

    const auto started = Clock::now();
    const pid_t process = start(argv + first);
    if (process < 0)
        return fail(process, "cannot start the program");
    const auto paint = watch.waitForFirstPaint(
        process, started + timeout, [process] { return hasExited(process); });
    if (!paint)
        return fail(process, "no window painted");

    std::this_thread::sleep_for(settle);
    const long highWater = peakResidentKilobytes(process);
    watch.requestClose(paint->window);
    if (!waitForExit(process, milliseconds(5000)))
        return fail(process, "the program did not end when its window was closed");

    int status = 0;
    rusage usage {};
    wait4(process, &status, 0, &usage);
    const std::chrono::duration<double, std::milli> toPaint = paint->at - started;
    const double cpuMilliseconds = 1e3 * double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + 1e-3 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    std::printf("first_paint_ms=%.2f max_rss_kb=%ld hwm_before_close_kb=%ld cpu_ms=%.1f\n",
        toPaint.count(), usage.ru_maxrss, highWater, cpuMilliseconds);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "first_paint: the program ended with status %d\n", status);
        return 1;
    }
    return 0;
}
