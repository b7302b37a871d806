// Reads fuzzed text as CSV tables, through the reader, the table readers and a read scheme:
// every outcome must be objects or a Base::Exception.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "framework/storage/serialization/CsvSerializer.h"
#include "tests/fuzz/FuzzTypes.h"

using Quarn::Fuzz::Record;
using Quarn::Serialization::Fon::CsvSerializer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The comma expression makes registration run once per process, on the first input, and not
  // again for later ones.
  static const bool registered = (Quarn::Fuzz::RegisterFuzzTypes(), true);
  (void)registered;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Returns a Record for whatever type name the text holds, so no input is turned away merely for
  // naming an unknown type.
  auto create = [](std::string_view, const Base::Reflection::Type*&)
      -> std::shared_ptr<Quarn::Serialization::INamedSerializable> {
    return std::make_shared<Record>();
  };
  // Each reader has its own try block, so a text refused by one still reaches the next. Any other
  // exception type escapes and ends the run as a finding.
  try {
    CsvSerializer::ReadObjectsFromRows<Record>(text, create, 0, {}, 1, std::nullopt, {});
  } catch (const Base::Exception&) {
  }
  try {
    CsvSerializer::ReadKeyValueLines(text, [](const std::string&, const std::string&) {});
  } catch (const Base::Exception&) {
  }
  try {
    CsvSerializer serializer(
        std::make_shared<Quarn::Serialization::CallbackNamedTypeCreator>(create), {});
    serializer.ReadRowLeveledObjects<Record, Record>(
        text, [](const std::shared_ptr<Record>&, const std::vector<std::shared_ptr<Record>>&) {}, 0,
        1, 2, std::nullopt, {}, true);
    // Reached only when the row-leveled read above has accepted the text, since both share one try
    // block.
    auto target = std::make_shared<Record>();
    serializer.ReadObject(target, text, 1, 50);
  } catch (const Base::Exception&) {
  }
  return 0;
}
