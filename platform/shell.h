// Starting other programs: always directly with an argument vector, never through a shell.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts argv[0] (looked up on PATH) with the arguments, without waiting for it.
    // False when it could not be started.
    virtual bool Start(const std::vector<std::string>& argv) = 0;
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
    bool Start(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        return result_;
    }
    void SetResult(bool r) { result_ = r; }
    std::vector<std::vector<std::string>> calls;

private:
    bool result_;
};

// Opens a document (the help page) with the desktop's program for it: xdg-open.
// The result is ignored, as a missing page or browser must not affect the game.
void OpenDocument(const std::filesystem::path& path);

}  // namespace platform
