// The saved picture's byte stream: its exact layout both ways, the hundredths of its points,
// what reading makes of flags and counts, a damaged stream (kept as far as it was read), the
// 16-bit counts and the per-stroke stream of older saves.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/Base64.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/data/ArtgamePointStream.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Artgame::Testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Hex(const std::string& text) {
  Bytes bytes;
  for (std::size_t at = 0; at + 1 < text.size(); at += 3)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
  return bytes;
}

LineData Stroke(ColorSerializer color, std::int32_t subIndex,
                std::vector<Vector2ShortSerializer> points) {
  LineData line;
  line.Color = color;
  line.SubIndex = subIndex;
  line.Points = std::move(points);
  return line;
}

// The finished picture of the format's example: one layer, one stroke of two points.
ArtgameLevelData Example() {
  ArtgameLevelData picture;
  picture.IsCompleted = true;
  picture.DrawingPosition = Platform::Vector2(-5.12f, -3.2f);
  const Vector2ShortSerializer point(Platform::Vector2(1.5f, -0.25f));
  picture.Layers = {LayerData{{Stroke({1.0f, 0.5f, 0.0f, 1.0f}, 2, {point, point})}}};
  return picture;
}

void ExpectSameDrawing(const ArtgameLevelData& read, const ArtgameLevelData& written) {
  EXPECT_EQ(read.IsCompleted, written.IsCompleted);
  EXPECT_EQ(read.DrawingPosition, written.DrawingPosition);
  ASSERT_EQ(read.Layers.size(), written.Layers.size());
  for (std::size_t l = 0; l < read.Layers.size(); ++l) {
    ASSERT_EQ(read.Layers[l].Lines.size(), written.Layers[l].Lines.size()) << l;
    for (std::size_t s = 0; s < read.Layers[l].Lines.size(); ++s) {
      const LineData& a = read.Layers[l].Lines[s];
      const LineData& b = written.Layers[l].Lines[s];
      EXPECT_EQ(a.Color, b.Color);
      EXPECT_EQ(a.SubIndex, b.SubIndex);
      EXPECT_EQ(a.Points, b.Points);
    }
  }
}

class ArtgamePointStreamTest : public Platform::Testing::EngineTest {};

TEST_F(ArtgamePointStreamTest, ThePicturesOfTheFormatAreExactlyTheirBytesBothWays) {
  ArtgameLevelData empty;
  empty.DrawingPosition = Platform::Vector2(-5.12f, -3.2f);
  struct Case {
    const char* name;
    ArtgameLevelData picture;
    std::string hex;
  };
  for (const Case& c : {Case{"example", Example(),
                             "01 00 fe c0 fe 01 00 01 00 00 00 80 3f 00 00 00 3f 00 00 00 00 00 "
                             "00 80 3f 02 00 00 00 02 00 96 00 e7 ff 96 00 e7 ff"},
                        Case{"empty unfinished", empty, "00 00 fe c0 fe 00 00"}}) {
    const Bytes bytes = Hex(c.hex);
    EXPECT_EQ(ArtgamePointStream::Write(c.picture), bytes) << c.name;
    ArtgameLevelData read;
    EXPECT_FALSE(ArtgamePointStream::Read(bytes, read)) << c.name;
    ExpectSameDrawing(read, c.picture);
  }
  EXPECT_EQ(Example().Layers[0].Lines[0].Points[0], Vector2ShortSerializer(150, -25));
}

TEST_F(ArtgamePointStreamTest, PointsAreKeptInHundredthsTruncatedTowardZero) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    Platform::Vector2 point;
    Platform::Vector2 back;
  };
  for (const Case& c : {
           Case{{-300.5f, 300.25f}, {-300.5f, 300.25f}},
           Case{{1.999f, -1.999f}, {1.99f, -1.99f}},
           Case{{327.67f, -327.68f}, {327.67f, -327.68f}},
           // Outside the range the low 16 bits wrap.
           Case{{400.0f, -400.0f}, {-255.36f, 255.36f}},
           Case{{kInfinity, std::nanf("")}, {0.0f, 0.0f}},
           Case{{3.0e9f, -3.0e9f}, {0.0f, 0.0f}},
       }) {
    ArtgameLevelData picture;
    picture.Layers = {LayerData{{Stroke({}, 0, {Vector2ShortSerializer(c.point)})}}};
    ArtgameLevelData read;
    ASSERT_FALSE(ArtgamePointStream::Read(ArtgamePointStream::Write(picture), read));
    const Platform::Vector2 back = read.Layers.at(0).Lines.at(0).Points.at(0).ToVector2();
    EXPECT_FLOAT_EQ(back.x, c.back.x) << c.point.x;
    EXPECT_FLOAT_EQ(back.y, c.back.y) << c.point.y;
  }
}

TEST_F(ArtgamePointStreamTest, ReadingTakesOnlyByteOneAsFinishedAndAlphaZeroAsErasing) {
  ArtgameLevelData picture = Example();
  picture.Layers[0].Lines.push_back(Stroke({0.3f, 0.6f, 0.9f, 0.0f}, 0, {}));
  Bytes bytes = ArtgamePointStream::Write(picture);
  bytes[0] = 2;
  ArtgameLevelData read;
  read.IsCompleted = true;
  ASSERT_FALSE(ArtgamePointStream::Read(bytes, read));
  EXPECT_FALSE(read.IsCompleted) << "a first byte of 2";
  ASSERT_EQ(read.Layers.at(0).Lines.size(), 2u);
  EXPECT_FALSE(read.Layers[0].Lines[0].IsErasing());
  EXPECT_TRUE(read.Layers[0].Lines[1].IsErasing()) << "whatever its other channels";
  EXPECT_EQ(read.Layers[0].Lines[1].Color, ColorSerializer(0.3f, 0.6f, 0.9f, 0.0f));

  // No layers in the stream: the layers already there stay.
  ArtgameLevelData older = Example();
  ASSERT_FALSE(ArtgamePointStream::Read(Hex("00 00 fe c0 fe 00 00"), older));
  EXPECT_FALSE(older.IsCompleted);
  EXPECT_EQ(older.Layers.size(), 1u);
}

TEST_F(ArtgamePointStreamTest, AStreamThatEndsEarlyKeepsWhatWasRead) {
  ArtgameLevelData picture = Example();
  picture.Layers.push_back(LayerData{{Stroke({0, 0, 1, 1}, 0, {{1, 1}})}});
  const Bytes whole = ArtgamePointStream::Write(picture);
  struct Case {
    std::size_t length;
    bool completed;
    Vector2ShortSerializer position;
    std::vector<std::size_t> strokesPerLayer;  // none: Layers as before (empty)
    std::size_t firstStrokePoints;
  };
  // The layer count ends at byte 7; the first layer's stroke count at 9, its stroke's colour,
  // sub-area and point count at 31, its points at 35 and 39; the second layer's count at 41.
  for (const Case& c : {
           Case{0, false, {}, {}, 0}, Case{3, true, {-512, 0}, {}, 0},
           Case{5, true, {-512, -320}, {}, 0},
           Case{7, true, {-512, -320}, {0, 0}, 0},   // the layers exist, no strokes yet
           Case{20, true, {-512, -320}, {0, 0}, 0},  // inside the stroke's colour
           Case{35, true, {-512, -320}, {1, 0}, 1},  // one of the two points
           Case{40, true, {-512, -320}, {1, 0}, 2},  // inside the second layer's count
       }) {
    ArtgameLevelData read;
    const auto error = ArtgamePointStream::Read(std::span(whole.data(), c.length), read);
    EXPECT_TRUE(error.has_value()) << c.length;
    EXPECT_EQ(read.IsCompleted, c.completed) << c.length;
    EXPECT_EQ(read.DrawingPosition, c.position) << c.length;
    ASSERT_EQ(read.Layers.size(), c.strokesPerLayer.size()) << c.length;
    for (std::size_t l = 0; l < read.Layers.size(); ++l)
      EXPECT_EQ(read.Layers[l].Lines.size(), c.strokesPerLayer[l]) << c.length;
    if (!read.Layers.empty() && !read.Layers[0].Lines.empty()) {
      EXPECT_EQ(read.Layers[0].Lines[0].Points.size(), c.firstStrokePoints) << c.length;
    }
  }
  // A count far beyond the bytes is no reason to reserve for it.
  ArtgameLevelData read;
  EXPECT_TRUE(ArtgamePointStream::Read(Hex("01 00 00 00 00 ff ff ff ff"), read));
  EXPECT_EQ(read.Layers.size(), 65535u);
}

TEST_F(ArtgamePointStreamTest, CountsBeyondSixteenBitsAreLeftOutSoTheStreamStillReads) {
  ArtgameLevelData picture;
  LineData longStroke = Stroke({1, 1, 1, 1}, 0, {});
  longStroke.Points.resize(65537, Vector2ShortSerializer(7, 8));
  LayerData crowded;
  crowded.Lines.resize(65536, Stroke({1, 0, 0, 1}, 1, {}));
  picture.Layers = {LayerData{{longStroke}}, crowded};

  ArtgameLevelData read;
  EXPECT_FALSE(ArtgamePointStream::Read(ArtgamePointStream::Write(picture), read));
  ASSERT_EQ(read.Layers.size(), 2u);
  EXPECT_EQ(read.Layers[0].Lines.at(0).Points.size(), 65535u);
  EXPECT_EQ(read.Layers[1].Lines.size(), 65535u);
  EXPECT_EQ(CountLog("beyond 65535 are not saved", Platform::LogType::Warning), 2);
}

TEST_F(ArtgamePointStreamTest, AnOlderStrokesOwnStreamReplacesItsPoints) {
  LineData line;
  line.Points = {{9, 9}};
  line.PointsStream = Base::Base64::Encode(Hex("02 00 00 00 96 00 e7 ff 01 00 02 00"));
  line.OnAfterRead();
  EXPECT_EQ(line.Points, (std::vector<Vector2ShortSerializer>{{150, -25}, {1, 2}}));
  line.OnBeforeWrite();
  EXPECT_TRUE(line.PointsStream.empty()) << "never written back";

  // Cut short: the points before the cut; not Base64: the points as they were.
  line.PointsStream = Base::Base64::Encode(Hex("03 00 00 00 96 00 e7 ff 01"));
  line.OnAfterRead();
  EXPECT_EQ(line.Points, (std::vector<Vector2ShortSerializer>{{150, -25}}));
  line.PointsStream = "not base64!";
  line.OnAfterRead();
  EXPECT_EQ(line.Points, (std::vector<Vector2ShortSerializer>{{150, -25}}));
  EXPECT_EQ(CountLog("A stroke of an older save", Platform::LogType::Warning), 2);
}

}  // namespace
}  // namespace Velmoor::App::Artgame::Testing
