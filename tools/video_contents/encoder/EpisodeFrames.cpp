/*
 * Draws the test videos' pictures and computes their sound purely from an episode's values and a
 * frame or sample index, so any frame can be made alone and in any order. DrawFrame builds a
 * canvas in the episode's colour, paints the lit segments of three digits and then the progress
 * bar as boxes, and hands the pixels over. The episode and quality tables are shared, unchanging
 * data that callers may keep references to.
 */
#include "tools/video_contents/encoder/EpisodeFrames.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tools::TestEpisodes {

namespace {

// Corners, with y growing downwards. The segment table holds the same type in digit heights, which
// DrawFrame scales to pixels.
struct Box {
  double x0, y0, x1, y1;  // pixels
};

// Segments a..g of a digit cell one unit tall and kCell wide, top to bottom.
constexpr double kCell = 0.55, kStroke = 0.11, kMid = 0.5;
// The position in this table is the bit number in kDigits, so the two must keep the same order.
constexpr std::array<Box, 7> kSegments = {{
    {0, 0, kCell, kStroke},                              // a: top
    {kCell - kStroke, 0, kCell, kMid + kStroke / 2},     // b: upper right
    {kCell - kStroke, kMid - kStroke / 2, kCell, 1},     // c: lower right
    {0, 1 - kStroke, kCell, 1},                          // d: bottom
    {0, kMid - kStroke / 2, kStroke, 1},                 // e: lower left
    {0, 0, kStroke, kMid + kStroke / 2},                 // f: upper left
    {0, kMid - kStroke / 2, kCell, kMid + kStroke / 2},  // g: middle
}};
// Which segments each digit lights, bit 0 = a.
constexpr std::array<int, 10> kDigits = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};

class Canvas {
 public:
  Canvas(int width, int height, const Episode& episode)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
      pixels_[i] = episode.red;
      pixels_[i + 1] = episode.green;
      pixels_[i + 2] = episode.blue;
    }
  }

  // Covers the box with the colour, each pixel blended by the part of
  // it the box covers, so edges are smooth at every size.
  void Fill(const Box& box, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const double x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
    // Cutting the range to the canvas keeps writes inside the buffer; a box wholly outside leaves
    // the loops empty.
    const int px0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int px1 = std::min(width_, static_cast<int>(std::ceil(x1)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int py1 = std::min(height_, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y < py1; ++y) {
      const double cy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
      for (int x = px0; x < px1; ++x) {
        // Width of the overlap between the box and pixel column x: a box from 2.25 to 4 covers
        // 0.75 of column 2 and all of column 3.
        const double cx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
        const double cover = std::clamp(cx * cy, 0.0, 1.0);
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
        p[0] = Blend(p[0], r, cover);
        p[1] = Blend(p[1], g, cover);
        p[2] = Blend(p[2], b, cover);
      }
    }
  }

  // Moves the buffer out, so this must be the last call on a canvas.
  std::vector<std::uint8_t> Take() { return std::move(pixels_); }

 private:
  // The difference is taken as int and may be negative. With cover in 0..1 the result stays
  // between the two values: 36 towards 250 at 0.5 gives 143.
  static std::uint8_t Blend(std::uint8_t from, std::uint8_t to, double cover) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * cover));
  }

  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace

const std::array<Episode, 4>& Episodes() {
  static const std::array<Episode, 4> episodes = {{
      {1, 6, 440.0, 36, 84, 160},
      {2, 5, 523.25, 34, 128, 76},
      {3, 8, 659.25, 118, 58, 146},
      {4, 10, 783.99, 182, 96, 30},
  }};
  return episodes;
}

// The order matters: the lecture clips pick SD by its index, 1.
const std::array<Quality, 3>& Qualities() {
  static const std::array<Quality, 3> qualities = {{
      {"HD", 1024, 576, 22},
      {"SD", 640, 360, 22},
      {"Low", 320, 180, 24},
  }};
  return qualities;
}

std::string FileName(const Episode& episode, const Quality& quality) {
  return "episode" + std::to_string(episode.number) + "_" + quality.name + ".mp4";
}

std::vector<std::uint8_t> DrawFrame(const Episode& episode, int frame, int width, int height) {
  Canvas canvas(width, height, episode);
  // Three digits, centred, half the frame's height tall.
  const double unit = 0.5 * height, top = 0.2 * height;
  const double gap = 0.2 * unit;
  // Three cells and two gaps take 2.05 units: at 1024x576 a unit is 288, the digits span 590.4
  // pixels and start at 216.8.
  const double left = (width - (3 * kCell + 2 * 0.2) * unit) / 2;
  int number = frame;
  // Fills from the right, lowest digit first, with leading zeros: frame 37 shows 037, and 1000
  // would show 000. The frame must not be negative, as the remainder indexes kDigits.
  for (int slot = 2; slot >= 0; --slot, number /= 10) {
    const int lit = kDigits[static_cast<std::size_t>(number % 10)];
    const double x = left + slot * (kCell * unit + gap);
    for (std::size_t s = 0; s < kSegments.size(); ++s) {
      if ((lit & (1 << s)) == 0) continue;
      const Box& seg = kSegments[s];
      canvas.Fill({x + seg.x0 * unit, top + seg.y0 * unit, x + seg.x1 * unit, top + seg.y1 * unit},
                  250, 250, 245);
    }
  }
  // The progress bar: a dark track, filled by the part of the episode shown so far.
  const double progress = static_cast<double>(frame + 1) / (episode.seconds * kFrameRate);
  const double barLeft = 0.1 * width, barRight = 0.9 * width;
  const double barTop = 0.8 * height, barBottom = 0.86 * height;
  canvas.Fill({barLeft, barTop, barRight, barBottom}, 20, 20, 30);
  // Painted over the track, so it must come second. Counting frame + 1 makes the last frame fill
  // the bar: frame 149 of a six-second episode gives 150 / 150.
  canvas.Fill(
      {barLeft, barTop, barLeft + (barRight - barLeft) * std::min(progress, 1.0), barBottom}, 250,
      210, 40);
  return canvas.Take();
}

float ToneSample(const Episode& episode, std::int64_t index) {
  const double t = static_cast<double>(index) / kSampleRate;
  constexpr double kFade = 0.02;
  // The nearer end of the episode sets the volume: 0.01 s from either end gives half, and times
  // outside the episode give silence.
  const double fade = std::clamp(std::min(t, episode.seconds - t) / kFade, 0.0, 1.0);
  return static_cast<float>(0.25 * fade * std::sin(2 * std::numbers::pi * episode.toneHz * t));
}

// The last cue ends at 5.6 s, inside episode 1's six seconds.
std::string EpisodeOneSubtitles() {
  return "1\r\n00:00:00,500 --> 00:00:02,000\r\nHello! Let us count.\r\n\r\n"
         "2\r\n00:00:02,200 --> 00:00:03,800\r\n{i}One, two, three{/i}\r\n\r\n"
         "3\r\n00:00:04,000 --> 00:00:05,600 X1:-10 X2:10 Y1:0 Y2:5\r\nCount with <b>me</b>!\r\n";
}

}  // namespace Tools::TestEpisodes
