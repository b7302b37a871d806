#include "framework/storage/serialization/EngineStreamSerializer.h"

namespace Quarn::Serialization {

EngineStreamSerializer::EngineStreamSerializer(
    std::shared_ptr<TypeCreatorStream<EngineStreamSerializer>> typeCreator,
    std::int32_t initialSize)
    : StreamSerializer(std::move(typeCreator), initialSize) {}

void EngineStreamSerializer::WriteFloat(float value) { WriteUint(detail::FloatBits(value)); }

float EngineStreamSerializer::ReadFloat() { return detail::BitsToFloat(ReadUInt()); }

void EngineStreamSerializer::Write(const Platform::Vector2& value) {
  EnsureSpace(8);
  WriteFloat(value.x);
  WriteFloat(value.y);
}

Platform::Vector2 EngineStreamSerializer::ReadVector2() {
  ReadAt(8);
  const float x = ReadFloat();
  return Platform::Vector2(x, ReadFloat());
}

void EngineStreamSerializer::Write(const Platform::Vector3& value) {
  EnsureSpace(12);
  WriteFloat(value.x);
  WriteFloat(value.y);
  WriteFloat(value.z);
}

Platform::Vector3 EngineStreamSerializer::ReadVector3() {
  ReadAt(12);
  const float x = ReadFloat();
  const float y = ReadFloat();
  return Platform::Vector3(x, y, ReadFloat());
}

void EngineStreamSerializer::WriteFloatElapsed(const FloatElapsed& value) {
  EnsureSpace(8);
  WriteFloat(value.Value);
  WriteFloat(value.Target);
}

FloatElapsed EngineStreamSerializer::ReadFloatElapsed() {
  ReadAt(8);
  FloatElapsed elapsed;
  elapsed.Value = ReadFloat();
  elapsed.Target = ReadFloat();
  return elapsed;
}

void EngineStreamSerializer::WriteRemaining(const FloatRemaining& value) {
  EnsureSpace(8);
  WriteFloat(value.Value);
  WriteFloat(value.Initial);
}

FloatRemaining EngineStreamSerializer::ReadFloatRemaining() {
  ReadAt(8);
  FloatRemaining remaining;
  remaining.Value = ReadFloat();
  remaining.Initial = ReadFloat();
  return remaining;
}

}  // namespace Quarn::Serialization
