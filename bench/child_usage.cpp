// Runs a program several times and tells what each run cost it as the system counts it:
// the medians of the child's wall time, CPU time (user and system) and peak resident memory.
//
//   vantrx_child_usage RUNS PROGRAM [ARGUMENTS...]
//
// prints one line (the program's own output is dropped): "wall_ms=... cpu_ms=... maxrss_kb=...
// failures=...".

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct RunCost {
    double wallMs = 0;
    double cpuMs = 0;
    long maxRssKb = 0;
    bool failed = false;
};

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

RunCost RunOnce(char** command) {
    RunCost cost;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The child's own output would mix with the figures.
        const int nothing = open("/dev/null", O_WRONLY);
        if (nothing >= 0) {
            dup2(nothing, STDOUT_FILENO);
        }
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    if (child < 0) {
        cost.failed = true;
        return cost;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        cost.failed = true;
        return cost;
    }
    cost.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cost.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    cost.maxRssKb = usage.ru_maxrss;
    cost.failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    return cost;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> wall;
    std::vector<double> cpu;
    std::vector<double> maxRssKb;
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        const RunCost cost = RunOnce(argv + 2);
        if (cost.failed) {
            ++failures;
            continue;
        }
        wall.push_back(cost.wallMs);
        cpu.push_back(cost.cpuMs);
        maxRssKb.push_back(static_cast<double>(cost.maxRssKb));
    }
    if (wall.empty()) {
        std::printf("wall_ms=nan cpu_ms=nan maxrss_kb=0 failures=%d\n", failures);
        return 1;
    }
    std::printf("wall_ms=%.2f cpu_ms=%.2f maxrss_kb=%.0f failures=%d\n", Median(wall), Median(cpu),
                Median(maxRssKb), failures);
    return failures == 0 ? 0 : 1;
}
