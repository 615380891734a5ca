// Spawning, timing and killing the game binary; output goes to files so a chatty child never
// blocks on a full pipe.
#include "tests/reliability/game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "tests/engine/storage/storage_test_tools.h"

// Starts the game with its output sent to files, then tracks it through one cached result. WaitFor
// polls and Kill blocks, but both collect the child through Reap, which stores the end the first
// time it sees it. From then on the process id is not used again, so the calls can be repeated and
// mixed in any order.
extern char** environ;

namespace reliability {

std::string ChildEnd::Describe() const {
    if (exitCode >= 0) return "exit code " + std::to_string(exitCode);
    return "signal " + std::to_string(signal);
}

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::filesystem::path& outputFolder)
    : outFile_(outputFolder / "stdout.txt"), errFile_(outputFolder / "stderr.txt") {
    std::vector<std::string> words{VC_GAME_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken only once words is complete; adding a word later could move the
    // strings and leave argv dangling.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns an error number and may leave the id unspecified, so -1 is set by hand
    // to make Started() false.
    if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
}

GameProcess::~GameProcess() {
    if (Started()) Kill();
}

std::optional<ChildEnd> GameProcess::Reap(int options) {
    // A child can be reaped only once, so later calls answer from end_.
    if (end_ || !Started()) return end_;
    int status = 0;
    // With WNOHANG a running child gives 0, and an error gives -1; both mean there is no end to
    // report.
    if (::waitpid(pid_, &status, options) != pid_) return std::nullopt;
    ChildEnd end;
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    end_ = end;
    return end_;
}

std::optional<ChildEnd> GameProcess::WaitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // Polled before the deadline is checked, so a limit of 0 still looks once and an end
        // during the last sleep is not missed.
        if (auto end = Reap(WNOHANG)) return end;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

ChildEnd GameProcess::Kill() {
    // Once reaped, the id may belong to another process, so no signal is sent after end_ is set.
    if (!end_ && Started()) ::kill(pid_, SIGKILL);
    return Reap(0).value_or(ChildEnd{});
}

std::string GameProcess::Output() const { return storage_test::ReadBytes(outFile_); }

std::string GameProcess::Errors() const { return storage_test::ReadBytes(errFile_); }

}  // namespace reliability
