// Several pictures side by side at half size: art_montage <out.png> <picture>...
#include <algorithm>
#include <string>
#include <vector>

#include "platform/image_files.h"

// Lays the pictures out in rows of three cells, each 400 by 300 pixels, on a grey sheet and saves
// it as PNG. The row count rounds up, so four pictures make two rows.
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::vector<platform::Bitmap> pics;
  for (int i = 2; i < argc; ++i) pics.push_back(platform::LoadPicture(argv[i]));
  const int cols = 3, cw = 400, ch = 300;
  int rows = (int(pics.size()) + cols - 1) / cols;
  platform::Bitmap out(cols * cw, rows * ch, platform::Rgb(60, 60, 60));
  for (size_t k = 0; k < pics.size(); ++k) {
    const platform::Bitmap& p = pics[k];
    // Larger pictures shrink to 396 by 296: 640 by 480 divides by 1.62, giving 394 by 296.
    double s = std::max({1.0, p.Width() / double(cw - 4), p.Height() / double(ch - 4)});
    int ox = int(k % cols) * cw, oy = int(k / cols) * ch;
    for (int y = 0; y < int(p.Height() / s); ++y)
      for (int x = 0; x < int(p.Width() / s); ++x) out.SetPixel(ox + x, oy + y, p.Pixel(int(x * s), int(y * s)));
  }
  platform::SavePng(out, argv[1]);
  return 0;
}
