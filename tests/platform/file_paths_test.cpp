/*
 * Checks how game-style paths are matched to real files below a root folder, whatever their case
 * or separators, using a small tree built anew for each test.
 */
#include "platform/file_paths.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

class FilePaths : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("paths-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "BAZE" / "SCEN");
        std::ofstream(root / "BAZE" / "SK1.OBJ") << "x";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(FilePaths, BackslashesAndCaseNameTheShippedFile) {
    EXPECT_EQ(platform::ResolveIn(root, "baze\\sk1.obj"), root / "BAZE" / "SK1.OBJ");
    // A leading separator does not escape the root, and a doubled one counts as one.
    EXPECT_EQ(platform::ResolveIn(root, "\\BAZE//Sk1.Obj"), root / "BAZE" / "SK1.OBJ");
    EXPECT_EQ(platform::ResolveIn(root, "Baze/scen/"), root / "BAZE" / "SCEN");
}

TEST_F(FilePaths, MissingComponentsKeepTheirSpellingAndWritersReuseIt) {
    // The folders exist and take their spelling from disk; the file does not, so its name stays as
    // given.
    fs::path fresh = platform::ResolveIn(root, "BAZE\\scen\\Scenario.FLS");
    EXPECT_EQ(fresh, root / "BAZE" / "SCEN" / "Scenario.FLS");
    std::ofstream(fresh) << "y";
    // Once the file is written, a different spelling must find it and not name a second file.
    EXPECT_EQ(platform::ResolveIn(root, "baze/SCEN/SCENARIO.fls"), fresh);
    EXPECT_EQ(platform::ResolveIn(root, "NEW/dir/file.txt"), root / "NEW" / "dir" / "file.txt");
}
