/*
 * Passes both calls on to the current backend, after ResolvePath has resolved the wave's path.
 */
#include "platform/sound.h"

#include "platform/backend.h"
#include "platform/file_paths.h"

namespace platform {

void PlayWave(const std::filesystem::path& path) { GetBackend().PlayWave(ResolvePath(path.string()).string()); }

void StopWave() { GetBackend().StopWave(); }

}  // namespace platform
