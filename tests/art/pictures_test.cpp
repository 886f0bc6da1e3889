// The screen pictures in the built game folder: every path the screens name resolves and loads
// at the size the screens lay out; keyed and masked pictures keep their transparent colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "data/art/pictures.h"
#include "platform/file_paths.h"
#include "platform/image_files.h"

namespace {

namespace fs = std::filesystem;
using platform::Bitmap;

// The screens spell paths with either slash and in mixed letter case, so a path goes through
// ResolveIn under the game folder before LoadPicture opens it.
Bitmap Load(const std::string& game_path) { return platform::LoadPicture(platform::ResolveIn(BROADSIDE_GAME_DIR, game_path)); }

// Tells the format from the content, not the name: a JPEG stream starts with the bytes FF D8. A
// missing or empty file leaves the zeroed buffer as it is, so the answer is false and no error is
// raised here.
bool IsJpeg(const std::string& game_path) {
  std::ifstream in(platform::ResolveIn(BROADSIDE_GAME_DIR, game_path), std::ios::binary);
  unsigned char b[2] = {};
  in.read(reinterpret_cast<char*>(b), 2);
  return b[0] == 0xFF && b[1] == 0xD8;
}

TEST(Pictures, EveryNamedPictureLoadsAtItsLayoutSize) {
  struct Expect {
    const char* path;  // as the screens spell it
    // Only w decides whether the size is checked, so an entry of any size needs w at 0. Such a
    // picture is still loaded and its format still compared with its name.
    int w, h;          // 0: any size
  };
  const Expect pictures[] = {
      {"\\BMP\\MENI\\uvod.bmp", 800, 600},      {"\\BMP\\MENI\\UVOD.BMP", 800, 600},
      {"\\BMP\\MENI\\TIRP.BMP", 800, 600},      {"\\BMP\\MENI\\GOTOVnos.BMP", 800, 600},
      {"BMP/MENI/sareni.JPG", 800, 600},        {"\\BMP\\MENI\\HQ.BMP", 800, 600},
      {"\\BMP\\MENI\\GOTOVUSA.JPG", 796, 596},  {"\\BMP\\MENI\\GOTOVSCHAR.jpg", 796, 596},
      {"\\BMP\\MENI\\GOTOVENG.JPG", 796, 596},  {"\\BMP\\MENI\\GOTOVjapan.JPG", 796, 596},
      {"\\BMP\\MENI\\POBusa.BMP", 794, 594},    {"\\BMP\\MENI\\POBnem.BMP", 794, 594},
      {"\\BMP\\MENI\\POBeng.BMP", 794, 594},    {"\\BMP\\MENI\\POBjap.BMP", 794, 594},
      {"\\BMP\\MENI\\PORAZ.BMP", 794, 594},     {"\\BMP\\MENI\\PORUKA.JPG", 346, 240},
      {"\\BMP\\MENI\\AVIO.JPG", 346, 240},      {"\\BMP\\MENI\\LUKAPC.JPG", 346, 240},
      {"\\BMP\\MENI\\LUKA.JPG", 346, 240},      {"\\BMP\\MENI\\KRATKITIRP.BMP", 799, 232},
      {"\\BMP\\MENI\\LEX.BMP", 798, 596},       {"\\BMP\\MENI\\GOTOVHOOD.BMP", 753, 411},
      {"\\BMP\\MENI\\GOTOVSARA.BMP", 753, 411}, {"\\BMP\\MENI\\ZNAK.BMP", 124, 90},
      {"\\BMP\\MENI\\LOGO.BMP", 0, 0},          {"\\BMP\\MENI\\maska.BMP", 205, 285},
      {"\\BMP\\MENI\\maska2.BMP", 205, 156},    {"\\BMP\\MENI\\MALIbrod.BMP", 200, 39},
      {"\\BMP\\MR_CIN.BMP", 51, 130},           {"\\BMP\\MR_MED.BMP", 220, 410},
      {"\\BMP\\bmPOM1.BMP", 0, 0},              {"\\BMP\\1\\LV1.JPG", 76, 93},
      {"\\BMP\\1\\LV2.JPG", 76, 93},            {"\\BMP\\1\\LV3.JPG", 76, 93},
  };
  for (const Expect& e : pictures) {
    SCOPED_TRACE(e.path);
    std::string p = e.path;
    Bitmap b = Load(p);
    if (e.w) {
      EXPECT_EQ(b.Width(), e.w);
      EXPECT_EQ(b.Height(), e.h);
    }
    // The extension has to tell the truth both ways: a .JPG name needs JPEG content and a .BMP
    // name must not have it. The table holds both .jpg and .JPG, so the name is put in upper case
    // before the comparison.
    std::string upper = p;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(IsJpeg(p), upper.ends_with(".JPG"));
  }
  // The tally of the losses view is drawn inside its picture.
  EXPECT_GE(Load("BMP/MENI/LEX.BMP").Height(), 592);
}

TEST(Pictures, ScenarioPicturesFitThePopUp) {
  // Lower-case spellings of the table name the same files.
  std::vector<std::string> names = art::ScenarioPictureNames();
  names.insert(names.end(), {"u105", "x42"});
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::string path = "\\BMP\\1\\" + name + ".JPG";
    // The assertion ends the whole test at the first name that is absent or not a JPEG, so the
    // size checks below only see real JPEG files.
    ASSERT_TRUE(IsJpeg(path));
    Bitmap b = Load(path);
    EXPECT_LE(b.Width(), 800);
    EXPECT_LE(b.Height(), 575);
    EXPECT_GE(b.Width(), 320);
  }
}

TEST(Pictures, NoTwoFilesOfAFolderDifferOnlyInCase) {
  // The picture and sound folders: only the build writes there.
  for (const char* folder : {"BMP", "BMP/MENI", "BMP/1", "EFF"}) {
    fs::path dir = fs::path(BROADSIDE_GAME_DIR) / folder;
    // Maps the upper-case form of a name to the spelling met first. A case-sensitive file system
    // can hold both Luka.jpg and LUKA.JPG, while a case-insensitive one can't keep them apart.
    std::map<std::string, std::string> seen;
    for (const auto& f : fs::directory_iterator(dir)) {
      std::string name = f.path().filename().string(), key = name;
      for (char& c : key) c = char(std::toupper(static_cast<unsigned char>(c)));
      // emplace keeps the first entry and returns false for a second name with the same key, so
      // the message shows the later spelling and then the earlier one.
      EXPECT_TRUE(seen.emplace(key, name).second) << dir << ": " << name << " and " << seen[key];
    }
  }
}

TEST(Pictures, EmblemAndLogoAreKeyedByTheirLowerLeftPixel) {
  for (const char* path : {"BMP/MENI/ZNAK.BMP", "BMP/MENI/LOGO.BMP"}) {
    SCOPED_TRACE(path);
    Bitmap b = Load(path);
    // Rows count from the top, so Height() - 1 is the bottom row and this is the lower-left pixel.
    platform::Color key = b.Pixel(0, b.Height() - 1);
    int keyed = 0, drawn = 0;
    // A pixel falls in exactly one of the two counts, so they add up to the picture's area. For
    // the 124 by 90 emblem, 11160 pixels, more than 2790 must be drawn and more than 1395 keyed.
    for (platform::Color c : b.Pixels()) (c == key ? keyed : drawn)++;
    // The key fills the background around the drawing, which takes a good part of the picture.
    EXPECT_EQ(b.Pixel(0, 0), key);
    EXPECT_EQ(b.Pixel(b.Width() - 1, b.Height() - 1), key);
    EXPECT_GT(drawn, b.Width() * b.Height() / 4);
    EXPECT_GT(keyed, b.Width() * b.Height() / 8);
  }
}

TEST(Pictures, MedalsAreMaskedAndInsigniaDiffer) {
  Bitmap medals = Load("BMP/MR_MED.BMP");
  const platform::Color white = platform::colors::kWhite;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) {
      // Medals are 70 by 100 pixels, three across and two down, with one pixel between them. Medal
      // 2,1 therefore starts at 142,101 and ends at 211,200.
      int x = 71 * i, y = 101 * j, inside = 0;
      EXPECT_EQ(medals.Pixel(x, y + 99), white) << "corner of medal " << i << "," << j;
      for (int yy = 0; yy < 100; ++yy)
        for (int xx = 0; xx < 70; ++xx) inside += medals.Pixel(x + xx, y + yy) != white;
      // A medal must fill more than 1500 of its 7000 pixels, so a blank or nearly blank place
      // fails.
      EXPECT_GT(inside, 1500) << "medal " << i << "," << j;
    }
  Bitmap insignia = Load("BMP/MR_CIN.BMP");
  // Strip j is 15 rows high and starts at row 16 * j, which leaves one row between strips. The
  // last, strip 7, covers rows 112 to 126 of the 130.
  auto strip = [&](int j) {
    std::vector<platform::Color> px;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 51; ++x) px.push_back(insignia.Pixel(x, 16 * j + y));
    return px;
  };
  // A strip is compared only with the one just above it; equal strips further apart would pass.
  for (int j = 1; j < 8; ++j) EXPECT_NE(strip(j), strip(j - 1)) << "strip " << j;
}

}  // namespace
