#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/app.h"
#include "platform/file_paths.h"

extern char** environ;

namespace platform {

namespace {

class SystemLauncher : public Launcher {
public:
    using Launcher::Start;
    bool Start(const std::vector<std::string>& argv, EndedBadly failed) override {
        ReapLeftovers();
        if (argv.empty()) return false;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid;
        if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
        ++running_;
        if (failed) {
            std::lock_guard lock(mutex_);
            watched_.emplace(pid, std::move(failed));
            WatchTimer().SetEnabled(true);
        }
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
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        Ended(pid, status);
    }
    // Runs on the collecting thread: a watched program that ended badly is told from the loop.
    void Ended(pid_t pid, int status) {
        {
            std::lock_guard lock(mutex_);
            if (const auto it = watched_.find(pid); it != watched_.end()) {
                const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                if (code != 0) endedBadly_.emplace_back(std::move(it->second), code);
                watched_.erase(it);
            }
        }
        if (--running_ == 0) running_.notify_all();
    }
    // The children no thread could be made for: those that have ended.
    void ReapLeftovers() {
        for (std::size_t i = 0; i < leftovers_.size();) {
            int status = 0;
            const pid_t r = waitpid(leftovers_[i], &status, WNOHANG);
            if (r == leftovers_[i] || (r < 0 && errno == ECHILD)) {
                Ended(leftovers_[i], status);
                leftovers_.erase(leftovers_.begin() + std::ptrdiff_t(i));
            } else {
                ++i;
            }
        }
    }
    // Looks, from the game's loop, for watched programs that ended badly, while any is watched.
    Timer& WatchTimer() {
        if (!watch_) {
            watch_ = std::make_unique<Timer>(100, false);
            watch_->OnTimer = [this](Timer& self) {
                std::vector<std::pair<EndedBadly, int>> ended;
                {
                    std::lock_guard lock(mutex_);
                    ended.swap(endedBadly_);
                    if (watched_.empty()) self.SetEnabled(false);
                }
                for (auto& [told, status] : ended) told(status);
            };
        }
        return *watch_;
    }

    std::atomic<int> running_{0};
    std::vector<pid_t> leftovers_;
    std::mutex mutex_;  // the two below, shared with the collecting threads
    std::map<pid_t, EndedBadly> watched_;
    std::vector<std::pair<EndedBadly, int>> endedBadly_;
    std::unique_ptr<Timer> watch_;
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

void HandOver(const std::vector<std::string>& argv, HandOffFailed failed) {
    if (!failed) {
        GetLauncher().Start(argv);
        return;
    }
    if (!GetLauncher().Start(argv, [failed](int status) { failed({true, status}); })) failed({false, 0});
}

void OpenDocument(const std::filesystem::path& path, HandOffFailed failed) {
    HandOver({"xdg-open", ResolvePath(path.string()).string()}, std::move(failed));
}

}  // namespace platform
