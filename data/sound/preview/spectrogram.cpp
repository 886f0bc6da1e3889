// A picture of a sound to look at: sound_spectrogram <out.png> <wav>... (one band per file,
// time across, pitch up on a log scale from 40 Hz to 11 kHz, louder brighter).
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "platform/image_files.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const int band = 128, width = 400, rate = 22050, n = 1024;
  platform::Bitmap out(width, band * (argc - 2), platform::Rgb(0, 0, 0));
  for (int f = 2; f < argc; ++f) {
    std::ifstream in(argv[f], std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    std::vector<double> s;
    // Assumes the 44-byte header and 16-bit mono samples that WriteWav produces; the header is
    // skipped, not parsed. An odd last byte is dropped.
    for (size_t i = 44; i + 1 < b.size(); i += 2) s.push_back(int16_t(b[i] | b[i + 1] << 8) / 32768.0);
    double seconds = s.size() / double(rate);
    for (int x = 0; x < width; ++x) {
      double t = x / double(width) * 1.6;  // 1.6 s across
      if (t > seconds) break;
      int start = int(t * rate) - n / 2;
      for (int y = 0; y < band; ++y) {
        // Row 0 is 11 kHz and row 127 is 40 Hz, with equal steps in pitch between them.
        double freq = 40 * std::pow(11000.0 / 40, (band - 1 - y) / double(band - 1));
        std::complex<double> acc = 0;
        for (int k = 0; k < n; k += 2) {
          int i = start + k;
          if (i < 0 || i >= int(s.size())) continue;
          double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * k / n);
          acc += w * s[i] * std::polar(1.0, -2 * std::numbers::pi * freq * i / rate);
        }
        // The loop takes every second sample, so its 512 Hann weights sum to n / 4 = 256. A
        // full-scale sine therefore reads about -6 dB. The tiny addend keeps the logarithm finite
        // in silence.
        double db = 20 * std::log10(std::abs(acc) / (n / 4) + 1e-9);
        // Maps -70 dB to 0 and 0 dB to 255, so -6 dB gives about 233.
        int v = std::clamp(int((db + 70) * 255 / 70), 0, 255);
        out.SetPixel(x, (f - 2) * band + y, platform::Rgb(uint8_t(v), uint8_t(v * 0.8), uint8_t(255 - v / 2)));
      }
    }
    // The white line parts the bands and overwrites the 11 kHz row.
    for (int x = 0; x < width; ++x) out.SetPixel(x, (f - 2) * band, platform::Rgb(255, 255, 255));
  }
  platform::SavePng(out, argv[1]);
  return 0;
}
