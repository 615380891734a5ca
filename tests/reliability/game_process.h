// The game binary as a child process, for tests that time it, kill it and read what it printed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// How a child ended: its exit code, or the signal that ended it.
struct ChildEnd {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string Describe() const;
};

// The binary this build made, started with args; its stdout and stderr go to files in
// outputFolder. A child still running when the object goes is killed and reaped.
class GameProcess {
public:
    GameProcess(const std::vector<std::string>& args, const std::filesystem::path& outputFolder);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The end, if the child ends within limit; none while it still runs.
    std::optional<ChildEnd> WaitFor(std::chrono::milliseconds limit);
    // SIGKILL and reap; the end it had if it ended on its own before.
    ChildEnd Kill();
    std::string Output() const;
    std::string Errors() const;

private:
    std::optional<ChildEnd> Reap(int options);

    pid_t pid_ = -1;
    std::optional<ChildEnd> end_;
    std::filesystem::path outFile_;
    std::filesystem::path errFile_;
};

}  // namespace reliability
