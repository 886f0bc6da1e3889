#include "platform/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_paths.h"

extern char** environ;

namespace platform {

namespace {

class SystemLauncher : public Launcher {
public:
    bool Start(const std::vector<std::string>& argv) override {
        Reap();
        if (argv.empty()) return false;
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid;
        if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
        children_.push_back(pid);
        return true;
    }

private:
    // Collects children that have ended, so none lingers.
    void Reap() {
        for (std::size_t i = 0; i < children_.size();) {
            int status;
            pid_t r = waitpid(children_[i], &status, WNOHANG);
            if (r == children_[i] || (r < 0 && errno == ECHILD))
                children_.erase(children_.begin() + std::ptrdiff_t(i));
            else
                ++i;
        }
    }
    std::vector<pid_t> children_;
};

Launcher* g_launcher = nullptr;

}  // namespace

Launcher& GetLauncher() {
    static SystemLauncher system;
    return g_launcher ? *g_launcher : system;
}

void SetLauncher(Launcher* launcher) { g_launcher = launcher; }

void OpenDocument(const std::filesystem::path& path) {
    std::filesystem::path p = ResolvePath(path.string());
    (void)GetLauncher().Start({"xdg-open", p.string()});
}

}  // namespace platform
