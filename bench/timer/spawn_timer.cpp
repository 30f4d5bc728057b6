// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs against each other with nothing in between: each run is
// one posix_spawn and one wait4, so the time is the program's own from exec
// to exit, and its peak resident memory comes from the same wait.
//
//   kavmelo-bench-timer [--rounds N] [--input FILE] [--expect LINE]
//                       [--stdin FILE] PROGRAM [ARGS...]
//                       [-- [--stdin FILE] PROGRAM [ARGS...]]...
//
// Every round runs each program once, starting one program further along
// each round, so that no program always runs first or always follows the
// same one. A program's figures are the median and the quartiles of its
// runs; two programs are compared by the ratio of their times (and peak
// memories) within each round, of which the median and the quartiles are
// given: a disturbance of the machine that lasts a round then touches both
// sides of a ratio. One round before the counted ones fills the caches.
//
// Standard input is FILE, opened afresh for every run (else /dev/null); a
// --stdin before a program gives that program its own, and its name says
// so;
// standard output and standard error go to /dev/null, or, with --expect,
// standard output to a file that must hold LINE after every run. A run that
// fails or misses the line ends the timing with a message: a program that
// failed would look fast.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Program
{
    std::vector<char *> argv; // ends with nullptr
    std::string name;
    const char *input = nullptr; // its own, or the common one
    std::vector<double> ms;
    std::vector<double> kib;
};

struct Options
{
    int rounds = 31;
    const char *input = "/dev/null";
    std::string expect;
    std::vector<Program> programs;
};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "kavmelo-bench-timer: %s\n", what.c_str());
    std::exit(2);
}

Options parse(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (;
         i < argc && std::strncmp(argv[i], "--", 2) == 0 && argv[i][2] != '\0' && std::strcmp(argv[i], "--stdin") != 0;
         i += 2) {
        if (i + 1 >= argc)
            fail(std::string("no value after ") + argv[i]);
        if (std::strcmp(argv[i], "--rounds") == 0)
            options.rounds = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--input") == 0)
            options.input = argv[i + 1];
        else if (std::strcmp(argv[i], "--expect") == 0)
            options.expect = argv[i + 1];
        else
            fail(std::string("unknown option ") + argv[i]);
    }
    if (options.rounds < 1)
        fail("--rounds needs a positive number");
    if (i >= argc)
        fail("usage: kavmelo-bench-timer [--rounds N] [--input FILE] [--expect LINE] [--stdin FILE] PROGRAM [ARGS...] "
             "[-- ...]");
    Program current;
    for (; i <= argc; ++i) {
        if (i == argc || std::strcmp(argv[i], "--") == 0) {
            if (current.argv.empty())
                fail("an empty program between --");
            // Named by the program's file name and its arguments.
            current.name =
                std::strrchr(current.argv[0], '/') ? std::strrchr(current.argv[0], '/') + 1 : current.argv[0];
            for (std::size_t w = 1; w < current.argv.size(); ++w) {
                current.name += ' ';
                current.name += current.argv[w];
            }
            if (current.input) {
                current.name += " < ";
                current.name += std::strrchr(current.input, '/') ? std::strrchr(current.input, '/') + 1 : current.input;
            }
            current.argv.push_back(nullptr);
            options.programs.push_back(std::move(current));
            current = Program{};
        } else if (current.argv.empty() && std::strcmp(argv[i], "--stdin") == 0 && i + 1 < argc) {
            current.input = argv[++i];
        } else {
            current.argv.push_back(argv[i]);
        }
    }
    return options;
}

int openOrFail(const char *path, int flags)
{
    const int fd = open(path, flags | O_CLOEXEC, 0600);
    if (fd < 0)
        fail(std::string(path) + ": " + std::strerror(errno));
    return fd;
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool holdsLine(int fd, const std::string &line)
{
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// One run: milliseconds from spawn to the end of the wait, and peak memory.
void runOnce(Program &program, const Options &options, int devNull, bool counted)
{
    const int input = openOrFail(program.input ? program.input : options.input, O_RDONLY);
    int output = devNull;
    if (!options.expect.empty())
        output = openOrFail(P_tmpdir, O_TMPFILE | O_RDWR);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, devNull, 2);

    const double begin = nowMs();
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.argv[0], &actions, nullptr, program.argv.data(), environ);
    if (error != 0)
        fail(program.name + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail(program.name + ": " + std::strerror(errno));
    const double end = nowMs();

    posix_spawn_file_actions_destroy(&actions);
    close(input);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(program.name + " failed");
    if (!options.expect.empty()) {
        if (!holdsLine(output, options.expect))
            fail(program.name + " did not print: " + options.expect);
        close(output);
    }
    if (counted) {
        program.ms.push_back(end - begin);
        program.kib.push_back(double(usage.ru_maxrss));
    }
}

// The value at fraction q of the sorted values, between neighbours.
double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const std::size_t below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

void printSpread(const char *what, const std::vector<double> &values, const char *unit, int places)
{
    std::printf(" %s %.*f%s (IQR %.*f–%.*f)", what, places, quantile(values, 0.5), unit, places, quantile(values, 0.25),
                places, quantile(values, 0.75));
}

std::vector<double> ratios(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i] / b[i]);
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    Options options = parse(argc, argv);
    const int devNull = openOrFail("/dev/null", O_RDWR);
    const std::size_t count = options.programs.size();
    for (int round = -1; round < options.rounds; ++round) {
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (std::size_t(std::max(round, 0)) + k) % count;
            runOnce(options.programs[which], options, devNull, round >= 0);
        }
    }

    std::printf("%d rounds, each program once a round, the order rotating\n", options.rounds);
    for (const Program &p : options.programs) {
        std::printf("time %s:", p.name.c_str());
        printSpread("median", p.ms, " ms", 2);
        printSpread("peak RSS", p.kib, " KiB", 0);
        std::printf(" runs %zu\n", p.ms.size());
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            const Program &a = options.programs[i], &b = options.programs[j];
            std::printf("ratio %s / %s:", a.name.c_str(), b.name.c_str());
            printSpread("time", ratios(a.ms, b.ms), "×", 3);
            printSpread("peak RSS", ratios(a.kib, b.kib), "×", 3);
            std::printf(" rounds %zu\n", a.ms.size());
        }
    }
    return 0;
}
