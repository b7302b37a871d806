#pragma once
// The concrete object-stream serializer with the engine's value types: floats (IEEE 754 single
// bit patterns, little-endian), 2D and 3D vectors, and elapsed and remaining timers. The
// colouring game keeps its strokes with one made without a type registry.

#include <cstdint>
#include <memory>

#include "framework/math/FloatElapsed.h"
#include "framework/storage/serialization/StreamSerializer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn::Serialization {

class EngineStreamSerializer : public StreamSerializer<EngineStreamSerializer> {
 public:
  // A buffer of NextPowerOfTwo(2 × initialSize) bytes; without a type registry only the
  // primitive operations serve.
  explicit EngineStreamSerializer(
      std::shared_ptr<TypeCreatorStream<EngineStreamSerializer>> typeCreator = nullptr,
      std::int32_t initialSize = 1024);

  using StreamSerializer::Write;

  void WriteFloat(float value);
  float ReadFloat();
  // x, then y.
  void Write(const Platform::Vector2& value);
  Platform::Vector2 ReadVector2();
  // x, then y, then z.
  void Write(const Platform::Vector3& value);
  Platform::Vector3 ReadVector3();
  // Value, then Target.
  void WriteFloatElapsed(const FloatElapsed& value);
  FloatElapsed ReadFloatElapsed();
  // Value, then Initial.
  void WriteRemaining(const FloatRemaining& value);
  FloatRemaining ReadFloatRemaining();
};

}  // namespace Quarn::Serialization
