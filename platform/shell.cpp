#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/file_paths.h"

extern char** environ;

namespace platform {

namespace {

class SystemLauncher : public Launcher {
public:
    bool Start(const std::vector<std::string>& argv) override {
        ReapLeftovers();
        if (argv.empty()) return false;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid;
        if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
        ++running_;
        // A thread of its own waits for the program's end, so that it never lingers as a
        // zombie and the game never waits for it.
        try {
            std::thread([this, pid] { Collect(pid); }).detach();
        } catch (const std::system_error&) {
            leftovers_.push_back(pid);  // collected at a later start
        }
        return true;
    }

    void WaitForAll() {
        for (const pid_t pid : leftovers_) Collect(pid);
        leftovers_.clear();
        for (int n = running_.load(); n != 0; n = running_.load()) running_.wait(n);
    }

private:
    void Collect(pid_t pid) {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        Ended();
    }
    void Ended() {
        if (--running_ == 0) running_.notify_all();
    }
    // The children no thread could be made for: those that have ended.
    void ReapLeftovers() {
        for (std::size_t i = 0; i < leftovers_.size();) {
            int status;
            const pid_t r = waitpid(leftovers_[i], &status, WNOHANG);
            if (r == leftovers_[i] || (r < 0 && errno == ECHILD)) {
                leftovers_.erase(leftovers_.begin() + std::ptrdiff_t(i));
                Ended();
            } else {
                ++i;
            }
        }
    }

    std::atomic<int> running_{0};
    std::vector<pid_t> leftovers_;
};

// Never destroyed: a waiting thread may still touch it while the program ends.
SystemLauncher& System() {
    static SystemLauncher* system = new SystemLauncher;
    return *system;
}

Launcher* g_launcher = nullptr;

}  // namespace

Launcher& GetLauncher() { return g_launcher ? *g_launcher : System(); }

void WaitForStartedPrograms() { System().WaitForAll(); }

void SetLauncher(Launcher* launcher) { g_launcher = launcher; }

void OpenDocument(const std::filesystem::path& path) {
    std::filesystem::path p = ResolvePath(path.string());
    (void)GetLauncher().Start({"xdg-open", p.string()});
}

}  // namespace platform
