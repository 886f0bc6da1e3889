// Pictures of map cells composed once and copied at every repaint. A cell's picture depends on
// its value and the sea tile under it, and otherwise only on the view mode, the map side of 24,
// the two nations' flags and the image lists: a change of any of these empties the cache.
#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/bitmap.h"
#include "state/game_state.h"
#include "view/map_views.h"
#include "view/sprite_sheets.h"

class CellPictureCache {
public:
    // The picture kept for `key`, or nullptr when none is.
    const platform::Bitmap* Find(std::uint32_t key) {
        const Context now = Current();
        if (!(now == context_)) {
            pictures_.clear();
            context_ = now;
        }
        const auto it = pictures_.find(key);
        return it == pictures_.end() ? nullptr : &it->second;
    }
    void Keep(std::uint32_t key, const platform::Bitmap& picture) {
        if (pictures_.size() >= kMaxPictures) pictures_.clear();
        pictures_.emplace(key, picture);
    }

private:
    static constexpr std::size_t kMaxPictures = 2048;
    struct Context {
        unsigned generation = ~0u;
        bool strategic = false, wide24 = false, high24 = false;
        int player = 0, computer = 0;
        bool operator==(const Context&) const = default;
    };
    static Context Current() {
        return {SheetGeneration(), StrategicViewShown, MapWidth == 24, MapHeight == 24,
                PlayerNation, ComputerNation};
    }
    Context context_;
    std::unordered_map<std::uint32_t, platform::Bitmap> pictures_;
};
