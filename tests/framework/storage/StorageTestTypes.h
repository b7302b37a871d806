/*
 * Supplies the data shapes that the storage tests read, write and copy: flat records with one
 * member per kind of value, nested tables, classes with derived types, and owners of settings.
 * Many members start from telling values, so that a test can see whether they were touched.
 * Register must have run before a type is looked up by name, which the storage fixture sees to in
 * its SetUp.
 */
#pragma once
// Records the storage tests fill by name, registered once in the test module
// "Quarn.Tests.Storage".

#include <cstdint>
#include <map>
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
#include "framework/storage/StoredSetting.h"
#include "framework/storage/serialization/IFonContainer.h"
#include "framework/storage/serialization/INamedSerializable.h"
#include "framework/storage/serialization/PropertyReader.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Quarn::StorageTests {

// The values have gaps, so a value cannot be mistaken for a position: Happy comes third but is
// stored as 5.
enum class Mood : std::int32_t { Sad = -1, Calm = 2, Happy = 5 };
// No name has the value 0, so a zeroed Cold matches neither of them.
enum class Cold : std::int32_t { Frozen = -7, Chilly = -3 };
// One bit per right, so rights add up without clashing: Read | Run is 5.
enum class Access : std::int32_t { None = 0, Read = 1, Write = 2, Run = 4 };

// Several members start from something other than their type's empty value, such as -1 or "old".
// That separates a member left alone from one that was reset to zero.
class Sample : public Data::DataBase {
 public:
  std::int32_t Speed = -1;
  float Weight = 0.0f;
  bool Flag = true;
  std::string Name = "old";
  std::uint8_t Small = 0;
  std::uint16_t Medium = 0;
  std::int64_t Big = 0;
  // The starting element separates replacing from appending: reading 1 and 2 leaves {1, 2} in the
  // first case and {9, 1, 2} in the second.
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
  // Being const, it cannot be assigned after construction, and it also rules out copy assignment
  // of a whole Sample.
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
  // Held as unconverted values, so tests see what SetContent received.
  std::vector<Serialization::PropertyReader::Value> Contents;

  void SetContent(const Serialization::PropertyReader::Value& content,
                  Serialization::Fon::FonSerializer& serializer) override;
};

class NoDefault : public Serialization::NamedSerializableBase {
 public:
  // The explicit constructor suppresses the implicit default one, so a size must be known before
  // the object exists.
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
  // Foods may hold foods, so one row can nest to any depth.
  std::vector<std::shared_ptr<Food>> Levels;
};

// ---- stored settings and save files ----
// A record that clones itself (it can be saved in the background).
class Score {
 public:
  std::int32_t Points = 0;
  std::string Player;
  // Both members are plain values, so the copy shares nothing with the original and later changes
  // to either do not reach the other.
  std::shared_ptr<Score> Clone() const { return std::make_shared<Score>(*this); }
};
// A plain record element: copied, not shared, by background snapshots.
struct Entry {
  std::string Name;
  std::int32_t Count = 0;
};
// Save data with polymorphic members.
class Animal {
 public:
  // Makes the class polymorphic, so the real type behind a shared_ptr<Animal> can be found at run
  // time. There is no Clone on purpose of the tests' contrast with Score: copying a Dog as an
  // Animal would lose Tricks.
  virtual ~Animal() = default;
  std::string Name;
};
class Dog : public Animal {
 public:
  std::int32_t Tricks = 0;
};
class Cat : public Animal {
 public:
  bool Indoor = false;
};
// Holds animals in three positions, as a single member, as list elements and as map values, so
// that derived types can be met in each of them.
class Farm {
 public:
  std::shared_ptr<Animal> Keeper;
  std::vector<std::shared_ptr<Animal>> Animals;
  std::map<std::string, std::shared_ptr<Animal>> ByPen;
  std::int32_t Level = 0;
  Platform::Color Paint;
  Platform::Vector2 Gate;
};

// An owner of settings, as the account is: ResetAllSettings resets what its properties hold.
class ProfileBase {
 public:
  virtual ~ProfileBase() = default;
  std::shared_ptr<Engine::Settings::StoredSetting<std::string>> Language() const {
    return language;
  }
  // The getter hands out this same shared object, so a reset made through the property acts on the
  // setting the owner holds.
  std::shared_ptr<Engine::Settings::StoredSetting<std::string>> language;
};
class Profile : public ProfileBase {
 public:
  using Names = std::shared_ptr<std::vector<std::string>>;
  std::shared_ptr<Engine::Settings::StoredSetting<std::int32_t>> Age() const { return age; }
  std::shared_ptr<Engine::Settings::StoredSetting<Names>> Friends() const { return friends; }
  // A property that holds no setting; code that walks the properties has to cope with null.
  std::shared_ptr<Engine::Settings::StoredSetting<bool>> Missing() const { return nullptr; }
  // Seen through the interface, the setting does not reveal its value type in the property's type.
  std::shared_ptr<Engine::Settings::IStoredSetting> Untyped() const { return untyped; }

  std::shared_ptr<Engine::Settings::StoredSetting<std::int32_t>> age;
  std::shared_ptr<Engine::Settings::StoredSetting<Names>> friends;
  std::shared_ptr<Engine::Settings::StoredSetting<std::int32_t>> untyped;
  // Registered as a field and not as a property, unlike the settings above.
  std::shared_ptr<Engine::Settings::StoredSetting<std::int32_t>> field;
};

void Register();

}  // namespace Quarn::StorageTests
