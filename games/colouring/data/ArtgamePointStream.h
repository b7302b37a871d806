#pragma once
// The byte stream of a saved picture (little-endian, no header, version or checksum):
//
//   bool    IsCompleted (1 or 0)
//   int16   DrawingPosition.x, int16 DrawingPosition.y
//   uint16  layer count L
//   per layer:  uint16 stroke count N
//   per stroke: float r, g, b, a; int32 SubIndex; uint16 point count P; P × (int16 x, int16 y)
//
// and the per-stroke stream of older saves: int32 point count, then that many int16 x, y.
//
// Counts are 16 bits wide: a layer list, a layer's strokes or a stroke's points beyond 65535 are
// left out of the stream (with a logged warning), so that what is written always reads back.
// One serializer serves every picture (main thread only); it is made on first use.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quarn::Serialization {
class EngineStreamSerializer;
}

namespace Velmoor::App::Artgame {

class ArtgameLevelData;
struct Vector2ShortSerializer;

struct ArtgamePointStream {
  static constexpr std::size_t MaxCount = 65535;

  // The picture's stream.
  static std::vector<std::uint8_t> Write(const ArtgameLevelData& picture);
  // Fills the picture from the stream, member by member in stream order: IsCompleted, then
  // DrawingPosition, then (when the layer count is above 0) Layers, replaced. Bytes that end
  // before the announced data stop the reading there: what was read stays, a layer not reached
  // has no strokes and a stroke enters its layer once its colour, sub-area and count were read.
  // Gives why it stopped early; none when the stream was whole.
  static std::optional<std::string> Read(std::span<const std::uint8_t> bytes,
                                         ArtgameLevelData& picture);
  // A stroke's stream of an older save: replaces `points` with the points it holds (those read
  // before the end, when it ends early). Gives why it stopped early; none when it was whole.
  static std::optional<std::string> ReadLinePoints(std::span<const std::uint8_t> bytes,
                                                   std::vector<Vector2ShortSerializer>& points);

  // The shared serializer, reset.
  static Quarn::Serialization::EngineStreamSerializer& Shared();
};

}  // namespace Velmoor::App::Artgame
