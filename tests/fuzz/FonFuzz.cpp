// Reads fuzzed text as object notation: every outcome must be objects, none, or a reported
// problem; nothing may escape but through the serializer's events.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/storage/serialization/DefaultNamedTypeCreator.h"
#include "framework/storage/serialization/FonSerializer.h"
#include "tests/fuzz/FuzzTypes.h"

using Quarn::Serialization::Fon::FonSerializer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (Quarn::Fuzz::RegisterFuzzTypes(), true);
  (void)registered;
  static auto creator = std::make_shared<Quarn::Serialization::DefaultNamedTypeCreator>();
  const std::string text(reinterpret_cast<const char*>(data), size);
  FonSerializer serializer(creator);
  serializer.OnError.Subscribe(
      [](FonSerializer& s, const auto& error) { (void)error->ToMessage(s.Text()); });
  serializer.ReadObjects<Quarn::Serialization::INamedSerializable>(text);
  serializer.ReadObject<Quarn::Fuzz::Record>(text);
  return 0;
}
