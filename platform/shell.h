// Starting other programs: always directly with an argument vector, never through a shell.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Told when a program that was started ends with a status other than 0 (its exit status, or
// 128 + the signal that ended it); it runs later, from a message loop.
using EndedBadly = std::function<void(int status)>;

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts argv[0] (looked up on PATH) with the arguments, without waiting for it.
    // False when it could not be started; `failed` is told when it was, but ended badly.
    virtual bool Start(const std::vector<std::string>& argv, EndedBadly failed) = 0;
    bool Start(const std::vector<std::string>& argv) { return Start(argv, {}); }
};

// The launcher in force: the system's (posix_spawn) unless another was installed.
Launcher& GetLauncher();
// Installs a launcher (not owned); nullptr restores the system's.
void SetLauncher(Launcher* launcher);
// The system's launcher collects each program it started as soon as it ends, without the
// game waiting. This waits until every one of them has ended and been collected (for tests).
void WaitForStartedPrograms();

// Keeps the argument vectors it was given instead of starting anything.
class RecordingLauncher : public Launcher {
public:
    explicit RecordingLauncher(bool result = true) : result_(result) {}
    using Launcher::Start;
    bool Start(const std::vector<std::string>& argv, EndedBadly failed) override {
        calls.push_back(argv);
        endings_.push_back(std::move(failed));
        return result_;
    }
    void SetResult(bool r) { result_ = r; }
    // As if the program of call i had ended with `status`.
    void End(std::size_t i, int status) {
        if (i < endings_.size() && status != 0 && endings_[i]) endings_[i](status);
    }
    std::vector<std::vector<std::string>> calls;

private:
    bool result_;
    std::vector<EndedBadly> endings_;
};

// A hand-off of a document or a mail to the desktop's programs: started, not started (the
// program is not there), or started and ended badly (its status: it found no program for it).
struct HandOff {
    bool started = true;
    int status = 0;
};
using HandOffFailed = std::function<void(const HandOff&)>;

// Opens a document (the help page) with the desktop's program for it: xdg-open. `failed` is
// told at once when xdg-open cannot be started, or later when it ends badly.
void OpenDocument(const std::filesystem::path& path, HandOffFailed failed);

// The hand-off of argv through the launcher, told to `failed` as above.
void HandOver(const std::vector<std::string>& argv, HandOffFailed failed);

}  // namespace platform
