// Contact sheets for looking at the generated pictures: art_preview <in.bmp> <out.png> [scale] [masked]
// [x y w h] crops first. Masked sheets show their transparent white as sea blue.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/image_files.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  platform::Bitmap in = platform::LoadPicture(argv[1]);
  if (argc > 8) {
    int x0 = std::atoi(argv[5]), y0 = std::atoi(argv[6]), w = std::atoi(argv[7]), h = std::atoi(argv[8]);
    platform::Bitmap part(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) part.SetPixel(x, y, in.Pixel(x0 + x, y0 + y));
    in = part;
  }
  int k = argc > 3 ? std::atoi(argv[3]) : 2;
  bool masked = argc > 4 && std::string(argv[4]) == "1";
  platform::Bitmap out(in.Width() * k, in.Height() * k);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      platform::Color c = in.Pixel(x / k, y / k);
      if (masked && c == platform::colors::kWhite) c = platform::Rgb(40, 90, 140);
      out.SetPixel(x, y, c);
    }
  platform::SavePng(out, argv[2]);
  return 0;
}
