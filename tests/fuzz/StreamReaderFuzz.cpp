// Reads fuzzed bytes as an object stream, and as the byte-buffer encodings: every outcome must
// be a result or a Base::Exception, never a read outside the data.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Errors.h"
#include "framework/storage/serialization/BufferExtensions.h"
#include "framework/storage/serialization/DataLinker.h"
#include "framework/storage/serialization/EngineStreamSerializer.h"
#include "tests/fuzz/FuzzTypes.h"

using Quarn::Fuzz::Node;
using Quarn::Serialization::BufferExtensions;
using Quarn::Serialization::EngineStreamSerializer;

// Gives the same bytes to four separate attempts. Each has its own try block, so a Base::Exception
// in one does not keep the next from running.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (Quarn::Fuzz::RegisterFuzzTypes(), true);
  (void)registered;
  // Id 1 is the value Node::TypeID returns, so the table and the class must change together.
  static auto types = [] {
    auto t = std::make_shared<Quarn::Serialization::TypeCreatorStream<EngineStreamSerializer>>();
    t->AddType<Node>(1);
    return t;
  }();
  // The linker and its two nodes are built on the first input and reused by later ones, while the
  // serializer is new for each input.
  static auto linker = [] {
    auto l = std::make_shared<Quarn::Serialization::DataLinker<EngineStreamSerializer>>();
    l->AddLink(std::make_shared<Node>());
    l->AddTemporaryLink(std::make_shared<Node>(), -2);
    return l;
  }();
  const std::vector<std::uint8_t> bytes(data, data + size);

  EngineStreamSerializer serializer(types, 16);
  serializer.SetLinker(linker);
  try {
    serializer.SetBytes(bytes);
    serializer.Deserialize<Node>();
  } catch (const Base::Exception&) {
  }
  try {
    // The bytes are set again before each attempt, since the one before may have stopped anywhere
    // in them.
    serializer.SetBytes(bytes);
    serializer.DeserializeArray<Node>();
  } catch (const Base::Exception&) {
  }
  try {
    serializer.SetBytes(bytes);
    serializer.Deserialize([](EngineStreamSerializer& s) { return s.ReadEvent<std::int32_t>(); });
  } catch (const Base::Exception&) {
  }
  try {
    std::int32_t position = 0;
    while (position < static_cast<std::int32_t>(bytes.size())) {
      const std::int32_t before = position;
      BufferExtensions::ReadShortString(bytes, position);
      BufferExtensions::ReadVector2IntNullable(bytes, position);
      BufferExtensions::ReadArray<std::int16_t>(
          bytes, position, [](BufferExtensions::ConstBytes b, std::int32_t& p) {
            return BufferExtensions::ReadShort(b, p);
          });
      BufferExtensions::ReadLongString(bytes, position);
      // Each reader moves position by reference. If a whole round consumes nothing, the loop would
      // otherwise repeat forever on the same bytes, which a fuzzer reports as a hang.
      if (position == before) break;
    }
  } catch (const Base::Exception&) {
  }
  return 0;
}
