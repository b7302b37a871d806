#pragma once
// Records the storage tests fill by name, registered once in the test module
// "Quarn.Tests.Storage".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/IntegerChecker.h"
#include "framework/math/ModifiablePropertyScalar.h"
#include "framework/math/RangeFloat.h"
#include "framework/math/RangedProperty.h"
#include "framework/math/Scalar2.h"
#include "framework/storage/DataBase.h"
#include "framework/storage/serialization/IFonContainer.h"
#include "framework/storage/serialization/INamedSerializable.h"
#include "framework/storage/serialization/PropertyReader.h"

namespace Quarn::StorageTests {

enum class Mood : std::int32_t { Sad = -1, Calm = 2, Happy = 5 };
enum class Cold : std::int32_t { Frozen = -7, Chilly = -3 };
enum class Access : std::int32_t { None = 0, Read = 1, Write = 2, Run = 4 };

class Sample : public Data::DataBase {
 public:
  std::int32_t Speed = -1;
  float Weight = 0.0f;
  bool Flag = true;
  std::string Name = "old";
  std::uint8_t Small = 0;
  std::uint16_t Medium = 0;
  std::int64_t Big = 0;
  std::vector<std::int32_t> Numbers = {9};
  std::vector<std::string> Words;
  Mood Feeling = Mood::Sad;
  Cold Weather = Cold::Chilly;
  Access Rights = Access::None;
  RangeFloat Range;
  RangeInt Steps;
  FInt Scalar;
  Integer2 Cell;
  Scalar2 Point;
  ScalarChecker Checker;
  RangedProperty Ranged;
  ModifiablePropertyScalar Modified;
  Base::Guid Id;
  std::optional<std::int32_t> Maybe;
  const std::int32_t Fixed = 3;

  std::int32_t Level() const { return level_; }
  void SetLevel(std::int32_t value) { level_ = value; }
  std::int32_t Total() const { return 42; }

 private:
  std::int32_t level_ = 0;
};

class Bat : public Serialization::NamedSerializableBase {
 public:
  std::int32_t Speed = 0;
};

class Exit : public Serialization::NamedSerializableBase {
 public:
  std::int32_t Door = 0;
};

// Collects what the arrows hand it.
class Level : public Serialization::NamedSerializableBase,
              public Serialization::Fon::IFonContainer {
 public:
  std::string Name;
  std::vector<std::shared_ptr<Bat>> Enemies;
  std::vector<std::string> Tags;
  std::vector<Serialization::PropertyReader::Value> Contents;

  void SetContent(const Serialization::PropertyReader::Value& content,
                  Serialization::Fon::FonSerializer& serializer) override;
};

class NoDefault : public Serialization::NamedSerializableBase {
 public:
  explicit NoDefault(std::int32_t size) : Size(size) {}
  std::int32_t Size;
};

// The cafe's ingredient table: a food per row, its meals as column spans.
class Meal : public Data::DataBase {
 public:
  std::string Name;
  std::int32_t Amount = 0;
};
class Food : public Data::DataBase {
 public:
  std::int32_t Price = 0;
  std::int32_t Stock = 0;
  bool Vip = false;
  std::string Kind;
  std::vector<std::shared_ptr<Meal>> Meals;
  std::vector<std::shared_ptr<Food>> Levels;
};

void Register();

}  // namespace Quarn::StorageTests
