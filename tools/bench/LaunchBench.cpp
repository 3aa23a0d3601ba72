// Time and memory from starting a process to its first playable frame.

#include "platform/Locations.h"
#include "platform/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Launches = 5;

// Linux reports the peak resident memory as VmHWM, in kibibytes: 51200 there gives 50. The process
// must still exist; without the entry the result is 0.
double PeakMebibytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kibibytes;
    return kibibytes / 1024;
}

void Launch(benchmark::State& state, const char* probe) {
    using Clock = std::chrono::steady_clock;
    for ([[maybe_unused]] const auto iteration : state) {
        // A new folder for each launch, so that none starts from files left by the one before.
        const TemporaryFolder dataFolder;
        std::string program = Locations::BuildFolder() / "bin" / probe;
        std::string folder = dataFolder.Path();
        char* const arguments[] = {program.data(), folder.data(), nullptr};

        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        int status = 0;
        // WUNTRACED lets waitpid return when the child stops itself, which is the signal that its
        // frame is up. A child that exits instead counts as a failure.
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status))
            return state.SkipWithError("the program did not reach its first frame");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["peak_MiB"] = PeakMebibytes(child);

        // The peak has to be read before this. The second wait collects the killed child, so no
        // zombie is left.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

} // namespace

// Manual time counts only what SetIterationTime was given, leaving out the folder and the kill.
BENCHMARK_CAPTURE(Launch, bare, "launch-bare")->UseManualTime()->Iterations(Launches)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, game, "launch-game")->UseManualTime()->Iterations(Launches)->Unit(benchmark::kMillisecond);
