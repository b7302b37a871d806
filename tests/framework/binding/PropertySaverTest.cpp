/*
 * Checks how property values are loaded from a storage and written back when they change. Most
 * tests seed a recording storage with texts, build a saver over a few named properties, and call
 * LoadAndHook(), which loads the values first and then listens for changes. The storage counts
 * writes and persists separately, so the tests can tell one from the other. Dispose() does a final
 * write and ends the listening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/binding/PropertySaver.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageService.h"
#include "tests/framework/binding/BindingTestTypes.h"
#include "tests/framework/storage/StorageTestSupport.h"

namespace UIBinding::Tests {
namespace {

using Base::PropertySaver;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::StorageTests::RecordingStorage;

// With the custom id left at -1 the storage key gets no id suffix. Text properties must name T
// explicitly, since a literal would otherwise be deduced as a character pointer.
template <class T>
PropertyOf<T> Named(std::string name, T value = T{}, int customId = -1) {
  PropertyOf<T> property = MakeProperty(std::move(value));
  property->SetName(std::move(name));
  property->SetCustomID(customId);
  return property;
}

class PropertySaverTest : public BindingTest {
 protected:
  std::shared_ptr<RecordingStorage> store = std::make_shared<RecordingStorage>();
};

TEST_F(PropertySaverTest, KeysJoinThePrefixThePropertyPrefixAndTheId) {
  const auto volume = Named("Volume", 0, 2);
  const auto count = Named("Count", 0);
  // A custom id is appended after a space and a colon, which keeps properties of the same name
  // apart.
  EXPECT_EQ(PropertySaver::GetPropertyName("Settings", "", *volume), "Settings..Volume :2");
  EXPECT_EQ(PropertySaver::GetPropertyName("Settings", "Audio", *volume),
            "Settings.Audio.Volume :2");
  EXPECT_EQ(PropertySaver::GetPropertyName("Settings", "", *count), "Settings..Count");
  // With std::nullopt the property prefix is left out together with its dot.
  EXPECT_EQ(PropertySaver::GetPropertyName("Settings", std::nullopt, *count), "Settings.Count");
}

TEST_F(PropertySaverTest, LoadsOnceThenWritesEachRealChangeAndPersistsAtOnce) {
  const auto count = Named("Count", 1);
  // The key has two dots because the saver was given the property without a prefix of its own.
  store->texts["Settings..Count"] = "4";
  PropertySaver saver("Settings", {count}, store);
  saver.LoadAndHook();
  EXPECT_EQ(count->Value(), 4);
  EXPECT_EQ(store->sets, 0);  // loading never writes back
  // The value is already 4 after loading, so this is no change and nothing is written.
  count->SetValue(4);
  EXPECT_EQ(store->sets, 0);
  count->SetValue(5);
  EXPECT_EQ(store->Text("Settings..Count"), "5");
  EXPECT_EQ(store->sets, 1);
  EXPECT_EQ(store->saves, 1);
}

TEST_F(PropertySaverTest, MissingKeysLoadTheStoresDefaults) {
  const auto volume = Named("Volume", 0.5f);
  const auto zero = Named("Zero", 0.0f);
  const auto muted = Named("Muted", true);
  int events = 0;
  // Zero already holds what a missing key loads, so loading must not notify its listeners.
  zero->OnValueChanged.Subscribe([&](Base::Property<>&) { ++events; });
  PropertySaver saver("Audio", {volume, zero, muted}, store);
  saver.LoadAndHook();
  // A missing key overwrites the initial value: 0.5 becomes 0 and true becomes false.
  EXPECT_EQ(volume->Value(), 0.0f);
  EXPECT_FALSE(muted->Value());
  EXPECT_EQ(events, 0);
}

TEST_F(PropertySaverTest, VectorsAndEnumerationsTravelAsTextsAndNumbers) {
  const auto offset = Named("Offset", Vector2(0, 0));
  const auto position = Named("Position", Vector3(0, 0, 0));
  const auto size = Named("Size", Size::Small);
  const auto title = Named<Text>("Title", "kept");
  store->texts["Ui..Offset"] = "1.5;-2";
  // Components past the third are ignored, which gives (1, 2, 3).
  store->texts["Ui..Position"] = "1;2;3;4";
  store->texts["Ui..Size"] = "2";
  // Text properties take no part in loading or saving: the property keeps its own value, and the
  // stored text survives the later change.
  store->texts["Ui..Title"] = "\"other\"";
  PropertySaver saver("Ui", {offset, position, size, title}, store);
  saver.LoadAndHook();
  EXPECT_EQ(offset->Value(), Vector2(1.5f, -2));
  EXPECT_EQ(position->Value(), Vector3(1, 2, 3));
  EXPECT_EQ(size->Value(), Size::Large);
  EXPECT_EQ(title->Value(), "kept");
  offset->SetValue({0.25f, 3});
  // Enumerations are stored by their number, so Medium is written as 1 and Large was read from 2.
  size->SetValue(Size::Medium);
  title->SetValue("changed");
  EXPECT_EQ(store->Text("Ui..Offset"), "0.25;3");
  EXPECT_EQ(store->Text("Ui..Size"), "1");
  EXPECT_EQ(store->Text("Ui..Title"), "\"other\"");
  EXPECT_EQ(PropertySaver::SerializeVector(Vector3(1, -0.5f, 2)), "1;-0.5;2");
  EXPECT_EQ(PropertySaver::DeserializeVector2(""), Vector2(0, 0));
}

TEST_F(PropertySaverTest, AnUnreadableVectorIsLoggedAndTheOthersStillLoadAndSave) {
  const auto offset = Named("Offset", Vector2(9, 9));
  const auto count = Named("Count", 0);
  // One component is too few for a Vector2. The failure is logged, the property keeps (9, 9), and
  // loading goes on with the next one.
  store->texts["Ui..Offset"] = "7";
  store->texts["Ui..Count"] = "3";
  PropertySaver saver("Ui", {offset, count}, store);
  saver.LoadAndHook();
  EXPECT_TRUE(ExpectLog("[PropertySaver] Can not load \"Ui..Offset\"", Platform::LogType::Error));
  EXPECT_EQ(offset->Value(), Vector2(9, 9));
  EXPECT_EQ(count->Value(), 3);
  count->SetValue(4);
  // A property that failed to load is still listened to, so its next change replaces the
  // unreadable text.
  offset->SetValue({1, 2});
  EXPECT_EQ(store->Text("Ui..Count"), "4");
  EXPECT_EQ(store->Text("Ui..Offset"), "1;2");
  // Called directly, the parser throws; the log entry comes from LoadAndHook().
  EXPECT_THROW(PropertySaver::DeserializeVector2("1;x"), ::Base::FormatException);
}

TEST_F(PropertySaverTest, DisposeWritesEverythingOncePersistsOnceAndStopsListening) {
  const auto count = Named("Count", 2);
  const auto flag = Named("Flag", true);
  PropertySaver saver("Game", {count, flag}, store);
  saver.LoadAndHook();
  count->SetValue(6);
  // The change to 6 has already been written once, so the counters start afresh to measure
  // Dispose() alone.
  store->sets = store->saves = 0;
  saver.Dispose();
  // Both properties are written, including the flag that did not change since loading, followed by
  // a single persist.
  EXPECT_EQ(store->sets, 2);
  EXPECT_EQ(store->saves, 1);
  EXPECT_EQ(store->Text("Game..Count"), "6");
  count->SetValue(7);
  EXPECT_EQ(store->sets, 2);
}

TEST_F(PropertySaverTest, PrefixedPairsAndHookingTwice) {
  const auto volume = Named("Volume", 0, 2);
  PropertySaver saver("Settings", {}, store);
  saver.AddProperties({{std::string("Audio"), volume}});
  saver.LoadAndHook();
  // Each call subscribes again, so a saver should be hooked once.
  saver.LoadAndHook();
  volume->SetValue(3);
  EXPECT_EQ(store->Text("Settings.Audio.Volume :2"), "3");
  EXPECT_EQ(store->sets, 2);  // hooked twice: written twice
}

TEST_F(PropertySaverTest, TheStorageIsTheRegisteredOneOrAFreshServiceEachTime) {
  // This has to come before the registration below: with no service registered, each call makes a
  // new one.
  auto first = PropertySaver::GetStorageService();
  auto second = PropertySaver::GetStorageService();
  EXPECT_NE(first, second);
  EXPECT_NE(std::dynamic_pointer_cast<Quarn::Storage::StorageService>(first), nullptr);
  Quarn::Service::ServiceContainer::Add<Quarn::Storage::IStorageService>("Permanent", store);
  EXPECT_EQ(PropertySaver::GetStorageService(), store);
  const auto count = Named("Count", 8);
  // Without a storage argument the saver uses the registered one. Dispose() writes the value even
  // though LoadAndHook() was never called.
  PropertySaver saver("Registered", {count});
  saver.Dispose();
  EXPECT_EQ(store->Text("Registered..Count"), "8");
  // The registration was made through static calls and not on the fixture, so the test ends it
  // itself.
  Quarn::Service::ServiceContainer::Dispose("Permanent");
}

}  // namespace
}  // namespace UIBinding::Tests
