// Reads fuzzed text as a JSON save file with named derived classes, as text and as CBOR bytes:
// every outcome must be a save or a Base::Exception, and "$type" must create nothing but the
// registered pet classes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/storage/serialization/BinarySerializer.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "tests/fuzz/FuzzTypes.h"

using Quarn::Fuzz::Save;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (Quarn::Fuzz::RegisterFuzzTypes(), true);
  (void)registered;
  Quarn::Serialization::JsonSerializer json;
  Quarn::Serialization::BinarySerializer binary;
  try {
    json.Deserialize<std::shared_ptr<Save>>(std::string(reinterpret_cast<const char*>(data), size),
                                            std::nullopt);
  } catch (const Base::Exception&) {
  }
  try {
    binary.Deserialize<std::shared_ptr<Save>>(std::nullopt,
                                              std::vector<std::uint8_t>(data, data + size));
  } catch (const Base::Exception&) {
  }
  return 0;
}
