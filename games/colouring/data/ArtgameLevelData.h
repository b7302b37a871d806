#pragma once
// One picture's saved drawing, an entry of the colouring game's save (keyed by the picture's
// name): whether it was ever finished, where its bottom-left corner stood, and the strokes of
// each of its drawing layers. In the save file only "PointsStream" stands, the Base64 text of a
// compact little-endian stream of all of that (ArtgamePointStream.h); the JSON writer runs
// OnBeforeWrite to fill it and the reader runs OnAfterRead to unpack it.
//
// A stored stream that cannot be read whole (not Base64, or cut short) leaves the picture with
// what was read and flags the record; until the picture is saved with other strokes its stored
// text is written back as it was, so that a damaged save loses nothing more.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::Artgame {

// A 2D vector as stored: two floats.
struct Vector2Serializer {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2Serializer() = default;
  constexpr Vector2Serializer(float x, float y) : x(x), y(y) {}
  constexpr Vector2Serializer(const Platform::Vector2& v) : x(v.x), y(v.y) {}  // NOLINT
  // The z is dropped.
  constexpr Vector2Serializer(const Platform::Vector3& v) : x(v.x), y(v.y) {}  // NOLINT
  constexpr Platform::Vector2 ToVector2() const { return {x, y}; }

  friend constexpr bool operator==(const Vector2Serializer&, const Vector2Serializer&) = default;
};

// A 2D point in hundredths of a world unit, -327.68 to 327.67 at 0.01; outside that it wraps.
struct Vector2ShortSerializer {
  std::int16_t x = 0;
  std::int16_t y = 0;

  constexpr Vector2ShortSerializer() = default;
  constexpr Vector2ShortSerializer(std::int16_t x, std::int16_t y) : x(x), y(y) {}
  // Each coordinate × 100, truncated toward zero, its low 16 bits kept; a product that is not a
  // finite 32-bit integer gives 0.
  Vector2ShortSerializer(const Platform::Vector2& v);  // NOLINT
  Vector2ShortSerializer(const Platform::Vector3& v)   // NOLINT
      : Vector2ShortSerializer(Platform::Vector2(v.x, v.y)) {}
  // Each value ÷ 100.
  Platform::Vector2 ToVector2() const;

  friend constexpr bool operator==(const Vector2ShortSerializer&,
                                   const Vector2ShortSerializer&) = default;
};

// A colour as stored, unchanged.
struct ColorSerializer {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr ColorSerializer() = default;
  constexpr ColorSerializer(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  constexpr ColorSerializer(const Platform::Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}  // NOLINT
  constexpr Platform::Color ToColor() const { return {r, g, b, a}; }

  friend constexpr bool operator==(const ColorSerializer&, const ColorSerializer&) = default;
};

// One stroke.
struct LineData {
  // Alpha 0 marks an erasing stroke.
  ColorSerializer Color;
  // The path in hundredths of world units; kept only inside the picture's stream.
  std::vector<Vector2ShortSerializer> Points;
  // Older saves kept each stroke's points in a stream of its own; read only.
  std::string PointsStream;
  // The sub-area the stroke was drawn in; 0 on layers without sub-areas.
  std::int32_t SubIndex = 0;

  bool IsErasing() const noexcept { return Color.a == 0.0f; }

  // The JSON writer's and reader's hooks: the old stream is never written back; a read one
  // replaces Points (a damaged one keeps the points read before the damage).
  void OnBeforeWrite();
  void OnAfterRead();
};

// The strokes of one drawing layer, in the order they were drawn.
struct LayerData {
  std::vector<LineData> Lines;
};

class ArtgameLevelData final : public Rarerar::Data::DataBase {
 public:
  ArtgameLevelData() = default;

  // The JSON writer's hook: PointsStream = Base64 of the stream of the members below (or the
  // stored text kept from a damaged read, while the members are still what that read gave).
  void OnBeforeWrite();
  // The JSON reader's hook: a non-empty PointsStream replaces IsCompleted and DrawingPosition,
  // and Layers when it holds at least one layer. A damaged stream sets StreamReadError.
  void OnAfterRead();

  // Why the last read of PointsStream stopped early; none after a whole read. The save's
  // container reports it with the picture's name, which the record does not know.
  const std::optional<std::string>& StreamReadError() const noexcept { return streamReadError_; }

  // The picture was finished at least once.
  bool IsCompleted = false;
  // The picture's bottom-left corner when saved; a thumbnail's strokes are drawn relative to it.
  Vector2ShortSerializer DrawingPosition;
  // One entry per drawing layer up to the last one unlocked; empty stands for none.
  std::vector<LayerData> Layers;
  // The stored form of the three members above.
  std::string PointsStream;

 private:
  std::optional<std::string> streamReadError_;
  // After a damaged read: the stored text, and the stream the members gave right after it.
  std::string unreadText_;
  std::string partialText_;
};

}  // namespace Velmoor::App::Artgame
