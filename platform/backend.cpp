#include "platform/backend.h"

#include "platform/headless.h"

namespace platform {

namespace {
// With no backend installed: no input ever, frames and sounds dropped.
class NullBackend : public Backend {
public:
    bool PollEvent(InputEvent&) override { return false; }
    void Idle(int) override { throw ScriptExhausted{"no backend installed"}; }
    void Present(const std::uint32_t*) override {}
    void PlayWave(const std::string&, const std::vector<std::int16_t>&) override {}
    void StopWave() override {}
};

Backend* g_backend = nullptr;
}  // namespace

Backend& GetBackend() {
    static NullBackend none;
    return g_backend ? *g_backend : none;
}

void SetBackend(Backend* backend) { g_backend = backend; }

}  // namespace platform
