#pragma once
// What the test episodes show, shared by their encoder and by the tests that check decoded
// frames against it: four episodes of numbered frames (the frame number in large seven-segment
// digits over a colour of the episode's own, a bar that fills with the episode's progress) and a
// sine tone of the episode's own pitch, in three qualities.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Tools::TestEpisodes {

inline constexpr int kFrameRate = 25;
inline constexpr int kSampleRate = 44100;

struct Episode {
  int number;
  int seconds;
  double toneHz;
  std::uint8_t red, green, blue;  // background
};

struct Quality {
  const char* name;  // as in the file name: "HD", "SD", "Low"
  int width;
  int height;
  int crf;  // x264's constant quality: higher is smaller
};

const std::array<Episode, 4>& Episodes();
const std::array<Quality, 3>& Qualities();

// "episode<N>_<Q>.mp4"
std::string FileName(const Episode& episode, const Quality& quality);

// Frame `frame` (0-based) of `episode` at width x height: RGB, 3 bytes a pixel, rows top to
// bottom. Shapes are placed relative to the size, so every quality shows the same picture.
std::vector<std::uint8_t> DrawFrame(const Episode& episode, int frame, int width, int height);

// The tone's sample at `index` (mono, -1..1), faded in and out over 20 ms against clicks.
float ToneSample(const Episode& episode, std::int64_t index);

// The SubRip file that goes with episode 1 (CRLF line ends, an empty line between blocks).
std::string EpisodeOneSubtitles();

}  // namespace Tools::TestEpisodes
