// A scratch game folder's BAZE for tests that write score tables: the real folder's score
// tables copied (the game rewrites them), everything else of it linked.
#pragma once
#include <filesystem>
#include <string>

inline void LinkBazeWithOwnScoreTables(const std::filesystem::path& real, const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "BAZE");
    for (const fs::directory_entry& e : fs::directory_iterator(real / "BAZE")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("SK", 0) == 0)
            fs::copy_file(e.path(), dir / "BAZE" / name);
        else if (e.is_directory())
            fs::create_directory_symlink(e.path(), dir / "BAZE" / name);
        else
            fs::create_symlink(e.path(), dir / "BAZE" / name);
    }
}

// A scratch copy of the whole game folder for a program that plays in it: the folder's own score
// tables and an empty SAVE, everything else linked.
inline void LinkGameFolderWithOwnScoreTables(const std::filesystem::path& real, const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const fs::directory_entry& e : fs::directory_iterator(real)) {
        const std::string name = e.path().filename().string();
        if (name != "BAZE" && name != "SAVE") fs::create_directory_symlink(e.path(), dir / name);
    }
    LinkBazeWithOwnScoreTables(real, dir);
}
