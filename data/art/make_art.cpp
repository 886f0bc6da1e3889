// Writes every sprite sheet and screen picture into the game folder: make_art <game folder>
// The files are independent of each other, so they are drawn on all cores.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/art/icons.h"
#include "data/art/pictures.h"
#include "data/art/side_view.h"
#include "data/art/symbols.h"
#include "data/art/terrain.h"
#include "platform/file_paths.h"
#include "state/unit_types.h"

// Returns 2 for wrong arguments, 1 if a job failed and 0 otherwise. A failed job is reported and
// the others still run.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art <game folder>\n");
    return 2;
  }
  // Done before the threads start, so the jobs find the unit types set up.
  InitUnitTypes();
  const std::filesystem::path game = argv[1];
  const std::filesystem::path bmp = game / "BMP";
  std::vector<std::pair<std::string, std::function<void()>>> jobs = {
      {"terrain", [&] { art::WriteTerrainSheets(bmp); }},
      {"symbols", [&] { art::WriteSymbolSheets(bmp); }}, {"side views", [&] { art::WriteSideViews(bmp); }}};
  for (auto& job : art::IconSheetJobs(bmp)) jobs.push_back(job);
  for (auto& p : art::PictureJobs())
    jobs.push_back({p.path, [&game, p] { p.write(platform::ResolveIn(game, p.path)); }});
  const bool timing = std::getenv("ART_TIMING") != nullptr;

  // Each worker takes the next index by an atomic increment, so no job runs twice. The job list
  // must not change while the threads run.
  std::atomic<size_t> next{0};
  std::mutex report;
  int failures = 0;
  auto worker = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      try {
        auto start = std::chrono::steady_clock::now();
        jobs[i].second();
        if (timing) {
          std::lock_guard<std::mutex> lock(report);
          std::fprintf(stderr, "%8.1f ms  %s\n",
                       std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                       jobs[i].first.c_str());
        }
      } catch (const std::exception& e) {
        // The lock guards both the output and the failure count. An exception leaving a thread
        // function would end the whole program.
        std::lock_guard<std::mutex> lock(report);
        std::fprintf(stderr, "make_art: %s\n", e.what());
        ++failures;
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, which gives 1 thread here; 32
  // cores give 16.
  unsigned n = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
  // After the joins, failures can be read without the lock.
  for (auto& t : threads) t.join();
  return failures ? 1 : 0;
}
