// vantrx-calc run as a process on bad input: arguments as long as the system allows, bytes
// that are no text, and paths that are no file (a pipe, a folder, an endless device). Each
// run ends with a message and an exit status, and takes a bounded amount of memory.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/storage/temp_folder.h"

namespace {

// The longest single argument Linux passes to a program is 128 KB with its closing zero.
constexpr std::size_t kLongestArgument = 128 * 1024 - 1;

// What a run of vantrx-calc leaves: the exit status (or the signal that ended it), the two
// streams, and the most memory it held at once.
struct ProgramRun {
    int status = -1;
    int signal = 0;
    std::string out;
    std::string err;
    long maxResidentKb = 0;
};

ProgramRun RunCalc(const std::vector<std::string>& args) {
    const storage_test::TempFolder streams;
    const std::string outPath = (streams / "out").string();
    const std::string errPath = (streams / "err").string();
    std::vector<char*> argv;
    std::string program = VANTRX_CALC_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    ProgramRun run;
    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) {
        ADD_FAILURE() << "vantrx-calc could not be run";
        return run;
    }
    if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    run.out = storage_test::ReadBytes(outPath);
    run.err = storage_test::ReadBytes(errPath);
    run.maxResidentKb = usage.ru_maxrss;
    return run;
}

// A run of the program holds far less than this; a reader that took an endless device or a
// long argument without bound would pass it. The sanitizers' own bookkeeping is allowed for.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMemoryBoundKb = 768 * 1024;
#else
constexpr long kMemoryBoundKb = 256 * 1024;
#endif

struct BadInputCase {
    std::string what;
    std::vector<std::string> args;
    int status;
    std::string messageStart;  // the beginning of standard error
};

void ExpectMessageAndStatus(const BadInputCase& c) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = RunCalc(c.args);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.substr(0, c.messageStart.size()), c.messageStart) << run.err.substr(0, 200);
    EXPECT_LT(run.maxResidentKb, kMemoryBoundKb);
}

TEST(CalcBadInput, AnArgumentOf128KilobytesGivesAMessageAndAStatus) {
    const auto filled = [](std::string start) {
        start.resize(kLongestArgument, '9');
        return start;
    };
    const BadInputCase cases[] = {
        {"an option",
         {filled("--")},
         1,
         "vantrx-calc: The following argument was not expected: --99"},
        {"a stray argument",
         {filled("")},
         1,
         "vantrx-calc: The following argument was not expected: 99"},
        {"a separator",
         {"--decimal", filled("")},
         1,
         "vantrx-calc: --decimal: takes one character"},
        // The box keeps what it can hold; the rest is warned about.
        {"a box's text",
         {"--set", filled("txt_kmh=")},
         0,
         "vantrx-calc: warning: txt_kmh was given"},
        {"a box's text, strictly",
         {"--strict", "--set", filled("txt_kmh=")},
         2,
         "vantrx-calc: warning: txt_kmh was given"},
        {"a ride file's path", {"--ride", filled("/")}, 3, "vantrx-calc: Error opening /99"},
        {"a calibration file's path",
         {"--calibration", filled("/")},
         3,
         "vantrx-calc: Problem loading static bike data /99"},
    };
    for (const BadInputCase& c : cases) {
        ExpectMessageAndStatus(c);
    }
}

TEST(CalcBadInput, BinaryBytesInSetAreWarnedAboutOrRefused) {
    const BadInputCase cases[] = {
        {"in a box's name",
         {"--set", "txt_\xff\x01=1"},
         1,
         "vantrx-calc: --set: no box named \"txt_"},
        // The box keeps none of them; its validation then stops the calculation.
        {"in a number box",
         {"--json", "--set",
          "txt_CD=\x01\xff\xfe\x80"
          "9"},
         2,
         "vantrx-calc: warning: txt_CD was given \"\\u0001"},
        {"escape codes",
         {"--set", "txt_kmh=12\x1b[2J"},
         0,
         "vantrx-calc: warning: txt_kmh was given \"12\\u001b[2J\""},
    };
    for (const BadInputCase& c : cases) {
        ExpectMessageAndStatus(c);
    }

    // The JSON stays one valid document whatever bytes the boxes were given.
    const ProgramRun run = RunCalc({"--json", "--set",
                                    "txt_kmh=\xff\xfe"
                                    "12"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.front(), '{');
    EXPECT_EQ(run.out.find('\xff'), std::string::npos);
}

TEST(CalcBadInput, APipeAFolderAndAnEndlessDeviceAreNoRideOrCalibrationFile) {
    const storage_test::TempFolder folder;
    const std::string fifo = (folder / "ride.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = folder.path().string();
    for (const std::string& path : {fifo, directory, std::string("/dev/zero")}) {
        ExpectMessageAndStatus(
            {"ride " + path, {"--ride", path}, 3, "vantrx-calc: Error opening " + path + "\n"});
        ExpectMessageAndStatus({"calibration " + path,
                                {"--calibration", path},
                                3,
                                "vantrx-calc: Problem loading static bike data " + path + "\n"});
    }
}

}  // namespace
