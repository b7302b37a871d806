/*
 * Encodes a picture into bytes and decodes it again, with both directions sharing one serializer
 * that Shared() rewinds at the start of each call. Writing settles a count before the loop it
 * governs, so the number stored and the items that follow agree. Reading fills the caller's object
 * directly and turns a FormatException into a returned message, which leaves the part already read
 * in place. A call must finish with the serializer before another begins, since the next one
 * resets it.
 */
#include "games/colouring/data/ArtgamePointStream.h"

#include <algorithm>
#include <memory>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/serialization/EngineStreamSerializer.h"
#include "games/colouring/data/ArtgameLevelData.h"

namespace Velmoor::App::Artgame {

namespace {

using Quarn::Serialization::EngineStreamSerializer;

constexpr std::int32_t kInitialSize = 1024;
// Colour, sub-area and point count.
constexpr std::size_t kStrokeHeaderBytes = 22;

// Gives the count that is both written and used as the loop bound: 70000 becomes 65535 and 65535
// passes unchanged. The caller's flag is set with the first warning, so later overflows of the
// same kind stay quiet.
std::uint16_t Clamped(std::size_t count, const char* what, bool& clamped) {
  if (count <= ArtgamePointStream::MaxCount) return static_cast<std::uint16_t>(count);
  if (!clamped) {
    Quarn::LogUtil::LogWarning(std::string("A saved picture holds more ") + what +
                               " than its stream can count; those beyond 65535 are not saved.");
    clamped = true;
  }
  return static_cast<std::uint16_t>(ArtgamePointStream::MaxCount);
}

// Bytes not yet read. An index at or past the end gives 0 instead of letting the unsigned
// subtraction wrap to a huge size.
std::size_t Remaining(const EngineStreamSerializer& stream) {
  const auto at = static_cast<std::size_t>(stream.CurrentIndex());
  return stream.Length() > at ? stream.Length() - at : 0;
}

// Appends to the list. With 1000 points announced and 40 bytes left, room is reserved for 10, and
// the reading then stops by exception after those 10 are stored.
void ReadPoints(EngineStreamSerializer& stream, std::size_t count,
                std::vector<Vector2ShortSerializer>& points) {
  // Room for what the bytes can hold, not for what a damaged count announces.
  points.reserve(std::min(count, Remaining(stream) / 4));
  for (std::size_t i = 0; i < count; ++i) {
    // Read in a statement of its own: as two arguments of one call, x and y could be read in
    // either order.
    const std::int16_t x = stream.ReadShort();
    points.emplace_back(x, stream.ReadShort());
  }
}

}  // namespace

EngineStreamSerializer& ArtgamePointStream::Shared() {
  static std::unique_ptr<EngineStreamSerializer> stream;
  if (!stream) {
    stream = std::make_unique<EngineStreamSerializer>(nullptr, kInitialSize);
  } else {
    stream->Reset();
  }
  return *stream;
}

std::vector<std::uint8_t> ArtgamePointStream::Write(const ArtgameLevelData& picture) {
  EngineStreamSerializer& stream = Shared();
  // One flag per kind of count, kept for the whole picture, so a picture logs at most three
  // warnings however many strokes are cut.
  bool clampedLayers = false;
  bool clampedStrokes = false;
  bool clampedPoints = false;
  stream.WriteBool(picture.IsCompleted);
  stream.WriteShort(picture.DrawingPosition.x);
  stream.WriteShort(picture.DrawingPosition.y);
  const std::uint16_t layerCount = Clamped(picture.Layers.size(), "layers", clampedLayers);
  stream.WriteUshort(layerCount);
  for (std::size_t l = 0; l < layerCount; ++l) {
    const LayerData& layer = picture.Layers[l];
    const std::uint16_t strokeCount = Clamped(layer.Lines.size(), "strokes", clampedStrokes);
    stream.WriteUshort(strokeCount);
    for (std::size_t s = 0; s < strokeCount; ++s) {
      const LineData& line = layer.Lines[s];
      stream.WriteFloat(line.Color.r);
      stream.WriteFloat(line.Color.g);
      stream.WriteFloat(line.Color.b);
      stream.WriteFloat(line.Color.a);
      stream.WriteInt(line.SubIndex);
      const std::uint16_t pointCount = Clamped(line.Points.size(), "points", clampedPoints);
      stream.WriteUshort(pointCount);
      // Two 16-bit coordinates take 4 bytes, so a full stroke of 65535 points asks for 262140
      // bytes in one go.
      stream.EnsureSpace(4 * pointCount);
      for (std::size_t p = 0; p < pointCount; ++p) {
        stream.WriteShort(line.Points[p].x);
        stream.WriteShort(line.Points[p].y);
      }
    }
  }
  return stream.GetBytes();
}

std::optional<std::string> ArtgamePointStream::Read(std::span<const std::uint8_t> bytes,
                                                    ArtgameLevelData& picture) {
  EngineStreamSerializer& stream = Shared();
  stream.SetBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  try {
    // Any byte other than 1 counts as not completed.
    picture.IsCompleted = stream.ReadByte() == 1;
    picture.DrawingPosition.x = stream.ReadShort();
    picture.DrawingPosition.y = stream.ReadShort();
    const std::uint16_t layerCount = stream.ReadUShort();
    // Returns before Layers is touched, so layers already in the caller's object remain.
    if (layerCount == 0) return std::nullopt;
    // All layers exist before the first stroke is read: when three are announced and the bytes end
    // in the second, the picture still has three.
    picture.Layers.assign(layerCount, LayerData{});
    for (LayerData& layer : picture.Layers) {
      const std::uint16_t strokeCount = stream.ReadUShort();
      // Bounded by the bytes left: 65535 strokes announced with 220 bytes remaining reserve room
      // for 10.
      layer.Lines.reserve(
          std::min<std::size_t>(strokeCount, Remaining(stream) / kStrokeHeaderBytes));
      for (std::size_t s = 0; s < strokeCount; ++s) {
        LineData line;
        line.Color.r = stream.ReadFloat();
        line.Color.g = stream.ReadFloat();
        line.Color.b = stream.ReadFloat();
        line.Color.a = stream.ReadFloat();
        line.SubIndex = stream.ReadInt();
        const std::uint16_t pointCount = stream.ReadUShort();
        // Added before its points are read, so a stroke cut short keeps the points that did
        // arrive.
        LineData& added = layer.Lines.emplace_back(std::move(line));
        ReadPoints(stream, pointCount, added.Points);
      }
    }
  } catch (const Base::FormatException& e) {
    return e.Message();
  }
  return std::nullopt;
}

std::optional<std::string> ArtgamePointStream::ReadLinePoints(
    std::span<const std::uint8_t> bytes, std::vector<Vector2ShortSerializer>& points) {
  EngineStreamSerializer& stream = Shared();
  stream.SetBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  points.clear();
  try {
    const std::int32_t count = stream.ReadInt();
    // The count is signed here, so zero or a negative value leaves the list empty and counts as a
    // whole stream.
    if (count > 0) ReadPoints(stream, static_cast<std::size_t>(count), points);
  } catch (const Base::FormatException& e) {
    return e.Message();
  }
  return std::nullopt;
}

}  // namespace Velmoor::App::Artgame
