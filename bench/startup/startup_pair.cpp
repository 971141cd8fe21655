// Times the setup program against the bare Qt window, each as a whole process
// over several runs: start to first frame, start to exit, the processor time
// it took (user and system, all threads), and peak memory.
// Usage: startup_pair PROGRAM BASELINE PROBE_PLUGIN_DIR [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn gets this list, so what main puts in the environment with setenv reaches both
// programs.
extern char **environ;

namespace {

struct Run
{
    // Both times count from just before the spawn, so exitMs includes firstFrameMs.
    double firstFrameMs = 0, exitMs = 0, cpuMs = 0, peakMiB = 0;
};

// The probe reads the same system-wide clock in the child process, which is what lets its time be
// subtracted from one taken here.
long long MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Fills run only when it returns true: the program must start, report a frame and exit with status
// 0.
bool RunOnce(const char *program, Run &run)
{
    int err[2];
    if (pipe(err) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stderr becomes the pipe's write end, which carries the probe's line along with
    // any error messages.
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    char *argv[] = {const_cast<char *>(program), nullptr};
    const long long start = MonotonicNow();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its own write end; while it stayed open, the read loop below would never
    // see end of file.
    close(err[1]);
    if (spawned != 0) {
        close(err[0]);
        return false;
    }
    std::string output;
    char buffer[4096];
    // Reads to end of file before waiting: a child that filled the pipe would block on its write
    // and never exit.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(n));
    close(err[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would lump together all the
    // children waited for so far.
    wait4(pid, &status, 0, &usage);
    const long long end = MonotonicNow();
    const size_t at = output.find("first-frame ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "startup_pair: %s did not show a frame and exit cleanly:\n%s\n",
                     program, output.c_str());
        return false;
    }
    // 12 is the length of "first-frame ", and atoll stops at the newline. With a start of
    // 4800000000 and a frame at 5000000000, the result is 200 ms.
    const long long frame = std::atoll(output.c_str() + at + 12);
    run.firstFrameMs = double(frame - start) / 1e6;
    run.exitMs = double(end - start) / 1e6;
    const auto ms = [](const timeval &t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50 MiB.
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return true;
}

struct Summary
{
    double min, median;
};

// Takes a copy, as it sorts. The list must not be empty, which main ensures with at least one run.
// For 30, 10, 20, 40 the minimum is 10 and the median (20 + 30) / 2 = 25.
Summary Summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE PROBE_PLUGIN_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is no number, which max raises to one run.
    const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 15;
    setenv("QT_PLUGIN_PATH", argv[3], 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "firstframeprobe", 1);
    if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    std::vector<Run> program, baseline;
    // Interleaved, so that a slow moment of the machine hits both alike; one
    // untimed warm-up each fills the page cache.
    for (int i = -1; i < runs; ++i) {
        Run p, b;
        // One failed run ends the comparison without a table, so both lists stay equally long.
        if (!RunOnce(argv[1], p) || !RunOnce(argv[2], b))
            return 1;
        if (i >= 0) {
            program.push_back(p);
            baseline.push_back(b);
        }
    }
    std::printf("start-up pair on %s, %d runs each (min / median)\n",
                getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "the display", runs);
    std::printf("%-14s %20s %20s %8s\n", "", "program", "bare window", "ratio");
    struct Row
    {
        const char *name;
        // A pointer to member, so one loop body can gather any measure from both lists.
        double Run::*field;
        const char *unit;
    };
    for (const Row &row :
         {Row{"first frame", &Run::firstFrameMs, "ms"}, Row{"start to exit", &Run::exitMs, "ms"},
          Row{"processor time", &Run::cpuMs, "ms"}, Row{"peak memory", &Run::peakMiB, "MiB"}}) {
        std::vector<double> p, b;
        for (const Run &r : program)
            p.push_back(r.*row.field);
        for (const Run &r : baseline)
            b.push_back(r.*row.field);
        const Summary sp = Summarise(p), sb = Summarise(b);
        // Ratios are program over bare window: 300 ms against 200 ms prints 1.50.
        std::printf("%-14s %7.1f / %7.1f %-3s %7.1f / %7.1f %-3s %4.2f / %4.2f\n", row.name, sp.min,
                    sp.median, row.unit, sb.min, sb.median, row.unit, sp.min / sb.min,
                    sp.median / sb.median);
    }
    return 0;
}
