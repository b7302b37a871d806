/*
 * Describes the test records to the reflection registry, so that code holding just a name can find
 * their members, bases and constructors. Register adds the storage types first and then one
 * module, in which a base such as Animal is entered before the classes that name it. The one other
 * function here lets a Level keep the content it is handed.
 */
#include "tests/framework/storage/StorageTestTypes.h"

#include "base/reflection/Builder.h"
#include "framework/storage/StorageTypes.h"
#include "framework/storage/serialization/FonSerializer.h"

namespace Quarn::StorageTests {

// Values are kept in order of arrival and the serializer is not used, so a test can inspect
// exactly what was delivered.
void Level::SetContent(const Serialization::PropertyReader::Value& content,
                       Serialization::Fon::FonSerializer&) {
  Contents.push_back(content);
}

void Register() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterStorageTypes(registry);
  // The registry is global and the fixture calls Register before each test, so the module is added
  // by the first call and found by later ones. RegisterStorageTypes stands above this check and is
  // therefore called every time.
  if (registry.FindModule("Quarn.Tests.Storage") != nullptr) return;
  ModuleBuilder m =
      registry.AddModule({.fullName = "Quarn.Tests.Storage", .references = {"Quarn"}});
  m.Enum<Mood>("Quarn.Tests.Storage.Mood")
      .Value(Mood::Sad, "Sad")
      .Value(Mood::Calm, "Calm")
      .Value(Mood::Happy, "Happy");
  m.Enum<Cold>("Quarn.Tests.Storage.Cold")
      .Value(Cold::Frozen, "Frozen")
      .Value(Cold::Chilly, "Chilly");
  // Marked as flags because the values combine: Read | Write is 3, a value with no name of its
  // own.
  m.Enum<Access>("Quarn.Tests.Storage.Access")
      .Flags()
      .Value(Access::None, "None")
      .Value(Access::Read, "Read")
      .Value(Access::Write, "Write")
      .Value(Access::Run, "Run");
  // Covers the ways a member can be reached: plain fields, the const field Fixed, Level with a
  // getter and a setter, and Total with a getter alone.
  m.Class<Sample>("Quarn.Tests.Storage.Sample")
      .Base<Data::DataBase>()
      .DefaultConstructor()
      .Field("Speed", &Sample::Speed)
      .Field("Weight", &Sample::Weight)
      .Field("Flag", &Sample::Flag)
      .Field("Name", &Sample::Name)
      .Field("Small", &Sample::Small)
      .Field("Medium", &Sample::Medium)
      .Field("Big", &Sample::Big)
      .Field("Numbers", &Sample::Numbers)
      .Field("Words", &Sample::Words)
      .Field("Feeling", &Sample::Feeling)
      .Field("Weather", &Sample::Weather)
      .Field("Rights", &Sample::Rights)
      .Field("Range", &Sample::Range)
      .Field("Steps", &Sample::Steps)
      .Field("Scalar", &Sample::Scalar)
      .Field("Cell", &Sample::Cell)
      .Field("Point", &Sample::Point)
      .Field("Checker", &Sample::Checker)
      .Field("Ranged", &Sample::Ranged)
      .Field("Modified", &Sample::Modified)
      .Field("Id", &Sample::Id)
      .Field("Maybe", &Sample::Maybe)
      .Field("Fixed", &Sample::Fixed)
      .Property("Level", &Sample::Level, &Sample::SetLevel)
      .Property("Total", &Sample::Total);
  m.Class<Bat>("Quarn.Tests.Storage.Bat")
      .Base<Serialization::NamedSerializableBase>()
      .DefaultConstructor()
      .Field("Speed", &Bat::Speed);
  m.Class<Exit>("Quarn.Tests.Storage.Exit")
      .Base<Serialization::NamedSerializableBase>()
      .DefaultConstructor()
      .Field("Door", &Exit::Door);
  // The registry is told of the base and the interface explicitly; the C++ declaration alone would
  // not tell it that a Level can take content.
  m.Class<Level>("Quarn.Tests.Storage.Level")
      .Base<Serialization::NamedSerializableBase>()
      .Interface<Serialization::Fon::IFonContainer>()
      .DefaultConstructor()
      .Field("Name", &Level::Name)
      .Field("Enemies", &Level::Enemies)
      .Field("Tags", &Level::Tags);
  // No default constructor is registered, just one that needs an integer named "size", so an
  // instance cannot be made without a value.
  m.Class<NoDefault>("Quarn.Tests.Storage.NoDefault")
      .Base<Serialization::NamedSerializableBase>()
      .Constructor<std::int32_t>({"size"})
      .Field("Size", &NoDefault::Size);
  m.Class<Meal>("Quarn.Tests.Storage.Meal")
      .Base<Data::DataBase>()
      .DefaultConstructor()
      .Field("Name", &Meal::Name)
      .Field("Amount", &Meal::Amount);
  m.Class<Food>("Quarn.Tests.Storage.Food")
      .Base<Data::DataBase>()
      .DefaultConstructor()
      .Field("Price", &Food::Price)
      .Field("Stock", &Food::Stock)
      .Field("Vip", &Food::Vip)
      .Field("Kind", &Food::Kind)
      .Field("Meals", &Food::Meals)
      .Field("Levels", &Food::Levels);
  // The order of the fields shows in stored texts: a Score is written as
  // {"Points":7,"Player":"Ann"}, so swapping these lines would break the tests that compare the
  // text.
  m.Class<Score>("Quarn.Tests.Storage.Score")
      .DefaultConstructor()
      .Field("Points", &Score::Points)
      .Field("Player", &Score::Player);
  m.Struct<Entry>("Quarn.Tests.Storage.Entry")
      .Field("Name", &Entry::Name)
      .Field("Count", &Entry::Count);
  m.Class<Animal>("Quarn.Tests.Storage.Animal").DefaultConstructor().Field("Name", &Animal::Name);
  m.Class<Dog>("Quarn.Tests.Storage.Dog")
      .Base<Animal>()
      .DefaultConstructor()
      .Field("Tricks", &Dog::Tricks);
  m.Class<Cat>("Quarn.Tests.Storage.Cat")
      .Base<Animal>()
      .DefaultConstructor()
      .Field("Indoor", &Cat::Indoor);
  // The stored text of a farm follows this order as well, from Keeper to Gate.
  m.Class<Farm>("Quarn.Tests.Storage.Farm")
      .DefaultConstructor()
      .Field("Keeper", &Farm::Keeper)
      .Field("Animals", &Farm::Animals)
      .Field("ByPen", &Farm::ByPen)
      .Field("Level", &Farm::Level)
      .Field("Paint", &Farm::Paint)
      .Field("Gate", &Farm::Gate);
  // Neither this class nor Profile gets a constructor here: tests can look up their settings by
  // name, but the registry is given no way to create them.
  m.Class<ProfileBase>("Quarn.Tests.Storage.ProfileBase")
      .Property("Language", &ProfileBase::Language);
  // Private() concerns the registration alone, as the members named here are public in the C++
  // class. Language is not repeated because it is registered with the base.
  m.Class<Profile>("Quarn.Tests.Storage.Profile")
      .Base<ProfileBase>()
      .Property("Age", &Profile::Age)
      .Property("Missing", &Profile::Missing)
      .Property("Friends", &Profile::Friends)
      .Private()
      .Property("Untyped", &Profile::Untyped)
      .Field("Field", &Profile::field);
}

}  // namespace Quarn::StorageTests
