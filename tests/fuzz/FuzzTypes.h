#pragma once
// The record and stream types the fuzz targets read into, registered once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/math/RangeFloat.h"
#include "framework/storage/DataBase.h"
#include "framework/storage/serialization/EngineStreamSerializer.h"

namespace Quarn::Fuzz {

enum class Kind : std::int32_t { None = 0, Small = 1, Large = 2, Huge = 4 };

class Record : public Data::DataBase {
 public:
  std::int32_t Count = 0;
  float Weight = 0.0f;
  bool Flag = false;
  std::string Name;
  std::vector<std::int32_t> Numbers;
  std::vector<std::string> Words;
  std::vector<std::shared_ptr<Record>> Children;
  Kind Size = Kind::None;
  FInt Scalar;
  Integer2 Cell;
  RangeFloat Range;
};

// A stream object that reads a bit of everything: primitives, a text, a reference, an array.
class Node : public Serialization::ISerializable<Serialization::EngineStreamSerializer> {
 public:
  using S = Serialization::EngineStreamSerializer;
  std::int32_t BufferIndex() const override { return index_; }
  void SetBufferIndex(std::int32_t value) override { index_ = value; }
  std::int32_t TypeID() const override { return 1; }
  void Write(S& writer) override;
  void Read(S& reader) override;
  void CollectLinks(Serialization::ISerializationLinker<S>&) override {}

  std::int32_t Value = 0;
  std::optional<std::string> Text;
  std::weak_ptr<Node> Next;  // weak: fuzzed graphs are cyclic
  std::optional<std::vector<Platform::Vector2>> Points;

 private:
  std::int32_t index_ = 0;
};

// Save data with a polymorphic member, as the save files' "$type" reader meets it.
class Pet {
 public:
  virtual ~Pet() = default;
  std::string Name;
  std::vector<std::shared_ptr<Pet>> Friends;
};
class Parrot : public Pet {
 public:
  std::vector<std::string> Words;
};
class Save {
 public:
  std::shared_ptr<Pet> Favourite;
  std::vector<std::shared_ptr<Pet>> Pets;
  std::map<std::string, std::shared_ptr<Pet>> ByName;
  std::optional<std::int32_t> Level;
};

void RegisterFuzzTypes();

}  // namespace Quarn::Fuzz
